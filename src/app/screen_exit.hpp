// How a screen leaves its scene after a click, the same on every screen: once only (a second
// press, or the back key while on the way, changes nothing), after the click has been heard
// (checked at the end of each frame), then one scene swapped for another.
//
//   ScreenExit exit;                         // a member of the screen
//   exit.Leave(*this, clickSound.get(), {.load = SceneNames::Game, .unload = SceneNames::Settings});
//
// The wait runs on the screen's own routines, so it ends with the screen's object.
#pragma once

#include <functional>
#include <string>

#include "engine/time/routine.hpp"

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace game {

class ScreenExit {
 public:
  /// Which change comes first at the frame's end. A screen that holds something the next
  /// scene must not find when it builds (the lottery's prize brick, a display brick) unloads
  /// first.
  enum class Order { LoadThenUnload, UnloadThenLoad };

  struct Swap {
    std::string load;    ///< the scene to open, additively
    std::string unload;  ///< the scene to close: the screen's own, or the one it covered
    Order order = Order::LoadThenUnload;
  };

  /// Plays `click` (none: no wait), waits while it plays, runs `beforeSwap` and swaps the
  /// scenes. Only the first call leaves: later ones return false and do nothing.
  bool Leave(engine::Component& screen, engine::AudioSource* click, Swap swap, std::function<void()> beforeSwap = {});
  /// A call to Leave has been made: the screen is on its way out.
  bool leaving() const { return leaving_; }

 private:
  bool leaving_ = false;
};

}  // namespace game
