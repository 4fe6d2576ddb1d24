// Turns SDL events into the engine's input events. The only file of the input module that
// sees SDL; callers pass the SDL_Event and get back our own events.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/input_event.hpp"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
 public:
  /// `canvasSize`: the renderer's logical size, pixels. SDL's renderer maps every pointer event
  /// to it (letterbox and high-DPI included) before the event is polled: mouse positions arrive
  /// in canvas pixels and touches in 0..1 of the canvas, so they must not be mapped again.
  explicit SdlInputTranslator(Vec2 canvasSize) : canvasSize_(canvasSize) {}

  /// The engine event for `event`, or nothing for events the game does not use (key repeats,
  /// mouse events SDL made up from touches, unknown keys...).
  std::optional<InputEvent> translate(const SDL_Event& event);

 private:
  int fingerNumber(long long sdlFinger, bool landing);
  void releaseFinger(long long sdlFinger);

  Vec2 canvasSize_;
  std::map<long long, int> fingers_;  // SDL finger id -> our finger number
};

/// Our key for an SDL keycode; Key::Unknown when the game has no use for it.
Key keyFromSdl(int sdlKeycode);

}  // namespace engine
