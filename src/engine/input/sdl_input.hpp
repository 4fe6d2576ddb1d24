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
  /// Closes the controllers it opened.
  ~SdlInputTranslator();
  SdlInputTranslator(const SdlInputTranslator&) = delete;
  SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

  /// The engine event for `event`, or nothing for events the game does not use (key repeats,
  /// mouse events SDL made up from touches, unknown keys...). A controller plugged in
  /// (SDL_CONTROLLERDEVICEADDED, also sent for those present at start) is opened here and
  /// closed when it is removed; several may be in use at once. The game controller subsystem
  /// must be initialised for those events to come.
  std::optional<InputEvent> translate(const SDL_Event& event);

  /// Controllers open now.
  int padsOpen() const { return int(pads_.size()); }

 private:
  int fingerNumber(long long sdlFinger, bool landing);
  void releaseFinger(long long sdlFinger);

  std::optional<InputEvent> padAdded(int deviceIndex);
  std::optional<InputEvent> padRemoved(int instanceId);
  std::optional<int> padNumber(int instanceId) const;

  struct OpenPad {
    int number;
    void* controller;  // SDL_GameController*
  };
  Vec2 canvasSize_;
  std::map<long long, int> fingers_;  // SDL finger id -> our finger number
  std::map<int, OpenPad> pads_;       // SDL joystick instance id -> our pad
};

/// Our button for an SDL game controller button; nothing for buttons the game has no use for.
std::optional<PadButton> padButtonFromSdl(int sdlButton);
/// An SDL axis value (-32768..32767) as -1..1.
float padAxisValue(int sdlValue);

/// Our key for an SDL keycode; Key::Unknown when the game has no use for it.
Key keyFromSdl(int sdlKeycode);

}  // namespace engine
