// The screen as the game sees it: the logical canvas (720 × 1280 pixels, portrait) and the part
// of it that is safe from notches and rounded corners.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  static int width();   ///< logical pixels
  static int height();  ///< logical pixels
  /// The safe area in pixels, with x, y its lower-left corner measured from the bottom-left of
  /// the screen (as Rect is lower-left based). The whole screen on desktops.
  static Rect safeArea();
  static ScreenOrientation orientation();
  /// Asks for an orientation (a full-screen movie turns the phone to landscape). A desktop
  /// window keeps its shape; the request is what orientation() reports.
  static void setOrientation(ScreenOrientation orientation);

  /// Set by the render device (and tests that play a phone with a notch).
  static void set(int width, int height);
  static void setSafeArea(Rect area);
};

}  // namespace engine
