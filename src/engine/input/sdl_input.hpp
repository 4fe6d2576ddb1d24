// Turns SDL events into the engine's input events. The only file of the input module that
// sees SDL; callers pass the SDL_Event and get back our own events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/input_event.hpp"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
 public:
  /// Maps window coordinates (the ones SDL gives mouse events) to canvas pixels; the window
  /// code passes SDL_RenderWindowToLogical or its own letterbox mapping.
  using WindowToCanvas = std::function<Vec2(Vec2 windowPoint)>;

  explicit SdlInputTranslator(WindowToCanvas toCanvas) : toCanvas_(std::move(toCanvas)) {}

  /// Touch events come in 0..1 of the window; this is the window's size to scale them by.
  void setWindowSize(int width, int height) { windowSize_ = {float(width), float(height)}; }

  /// The engine event for `event`, or nothing for events the game does not use (key repeats,
  /// mouse events SDL made up from touches, unknown keys...).
  std::optional<InputEvent> translate(const SDL_Event& event);

 private:
  int fingerNumber(long long sdlFinger, bool landing);
  void releaseFinger(long long sdlFinger);

  WindowToCanvas toCanvas_;
  Vec2 windowSize_{720, 1280};
  std::map<long long, int> fingers_;  // SDL finger id -> our finger number
};

/// Our key for an SDL keycode; Key::Unknown when the game has no use for it.
Key keyFromSdl(int sdlKeycode);

}  // namespace engine
