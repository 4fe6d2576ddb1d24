/*
 * Translates one SDL event at a time into at most one engine input event, and answers nothing
 * where there is no counterpart. The work starts in `translate`, which branches on the event type
 * and leaves codes to small lookup functions. Two maps carry state between calls, from SDL's
 * finger ids and controller instance ids to small engine numbers. Entries appear when a finger
 * lands or a pad is opened and go when it lifts or is unplugged, so events must be translated in
 * the order SDL delivers them.
 */
#include "engine/input/sdl_input.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

Key keyFromSdl(int code) {
  // Relies on the letters being consecutive both in SDL's keycodes and in `Key`: SDLK_c is 2 past
  // SDLK_a, giving Key::A + 2, Key::C. Reordering the enum would break this without a compile
  // error; the digits below depend on Num0 to Num9 in the same way.
  if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    default: return Key::Unknown;
  }
}

namespace {
// Extra mouse buttons give nullopt, which makes `translate` drop the whole event.
std::optional<PointerButton> buttonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}
}  // namespace

std::optional<PadButton> padButtonFromSdl(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// The two halves are scaled separately because the 16-bit range is lopsided: -32768 / 32768 is
// exactly -1 and 32767 / 32767 exactly 1, while 0 stays 0.
float padAxisValue(int v) { return v < 0 ? float(v) / 32768.0f : float(v) / 32767.0f; }

namespace {
std::optional<PadAxis> padAxisFromSdl(int a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;
  }
}
}  // namespace

// Closing needs SDL's controller subsystem still running, so destroy the translator before
// shutting SDL down.
SdlInputTranslator::~SdlInputTranslator() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
}

std::optional<int> SdlInputTranslator::padNumber(int instanceId) const {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return std::nullopt;
  return it->second.number;
}

std::optional<InputEvent> SdlInputTranslator::padAdded(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return std::nullopt;
  // The device index can shift as controllers come and go; the instance id stays fixed while a pad
  // is connected and is what its later events carry, so it is the map key.
  const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(instance)) {  // announced twice (present at start): opened once already
    // SDL counts opens of the same controller, so this close only balances the open above and the
    // stored handle stays valid.
    SDL_GameControllerClose(controller);
    return std::nullopt;
  }
  // With pads 0 and 2 open, the new one becomes 1.
  int n = 0;  // the lowest number not in use, as for fingers
  while (std::any_of(pads_.begin(), pads_.end(), [n](const auto& entry) { return entry.second.number == n; })) ++n;
  pads_[instance] = {n, controller};
  return PadAdded{n};
}

std::optional<InputEvent> SdlInputTranslator::padRemoved(int instanceId) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return std::nullopt;
  // Copied out first, because erasing the entry invalidates `it`.
  const int n = it->second.number;
  SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second.controller));
  pads_.erase(it);
  return PadRemoved{n};
}

int SdlInputTranslator::fingerNumber(long long sdlFinger, bool landing) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  // A move or lift from a finger with no recorded landing. The value is negative so that
  // `translate` drops the event, and differs from kMousePointer, which is -1.
  if (!landing) return -2;
  auto taken = [this](int number) {
    for (const auto& entry : fingers_)
      if (entry.second == number) return true;
    return false;
  };
  // If fingers 0 and 1 are down and 0 lifts, the next to land is 0 again while the other keeps 1.
  int n = 0;  // the lowest number not in use, as a lifted finger's number is free again
  while (taken(n)) ++n;
  fingers_[sdlFinger] = n;
  return n;
}

void SdlInputTranslator::releaseFinger(long long sdlFinger) { fingers_.erase(sdlFinger); }

std::optional<InputEvent> SdlInputTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: return QuitRequested{};
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // SDL sends this for size changes made by the program as well as by the user; data1 and
        // data2 are width and height.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowResized{e.window.data1, e.window.data2};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        default: return std::nullopt;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return std::nullopt;
      const Key key = keyFromSdl(e.key.keysym.sym);
      if (key == Key::Unknown) return std::nullopt;
      if (e.type == SDL_KEYDOWN) return KeyDown{key};
      return KeyUp{key};
    }
    // Mouse events SDL synthesises from touches would count every finger twice.
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return mouseMove({float(e.motion.x), float(e.motion.y)});
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const auto button = buttonFromSdl(e.button.button);
      if (!button) return std::nullopt;
      const Vec2 at{float(e.button.x), float(e.button.y)};
      if (e.type == SDL_MOUSEBUTTONDOWN) return mouseDown(at, *button);
      return mouseUp(at, *button);
    }
    // Touches SDL synthesises from the mouse likewise.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // Touches arrive as fractions of the canvas: x = 0.5 on a canvas 720 wide becomes 360.
      const Vec2 at{e.tfinger.x * canvasSize_.x, e.tfinger.y * canvasSize_.y};
      const long long sdlFinger = e.tfinger.fingerId;
      const int n = fingerNumber(sdlFinger, e.type == SDL_FINGERDOWN);
      if (n < 0) return std::nullopt;
      if (e.type == SDL_FINGERDOWN) return fingerDown(n, at);
      if (e.type == SDL_FINGERMOTION) return fingerMove(n, at);
      // Done after `n` was read: the event still carries the finger's number, while the next
      // landing may reuse it.
      releaseFinger(sdlFinger);
      return fingerUp(n, at);
    }
    // `which` is a device index here, but an instance id in the removal, button and axis events
    // below.
    case SDL_CONTROLLERDEVICEADDED: return padAdded(e.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return padRemoved(e.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto pad = padNumber(e.cbutton.which);
      const auto button = padButtonFromSdl(e.cbutton.button);
      // Drops events from a controller that is not open here, as well as buttons without an engine
      // counterpart.
      if (!pad || !button) return std::nullopt;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) return PadButtonDown{*button, *pad};
      return PadButtonUp{*button, *pad};
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto pad = padNumber(e.caxis.which);
      const auto axis = padAxisFromSdl(e.caxis.axis);
      if (!pad || !axis) return std::nullopt;
      // The value goes out scaled but otherwise raw, so small stick drift is passed on too.
      return PadAxisMoved{*axis, padAxisValue(e.caxis.value), *pad};
    }
    default: return std::nullopt;
  }
}

}  // namespace engine
