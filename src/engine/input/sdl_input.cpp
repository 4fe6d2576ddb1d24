/*
 * Translates SDL events one at a time, answering nothing for those the game does not use. The only
 * state kept between calls is the finger map: a touch gets its number when it lands, looks it up
 * while moving and gives it back when it lifts. Finger events must therefore all pass through
 * `translate` in the order SDL sent them, or numbers stay taken or go missing.
 */
#include "engine/input/sdl_input.hpp"

#include <SDL.h>

namespace engine {

Key keyFromSdl(int code) {
  // Letters and digits map by offset, so A to Z and Num0 to Num9 must stay unbroken runs in Key:
  // SDLK_c lies 2 past SDLK_a and gives Key::C.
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
std::optional<PointerButton> buttonFromSdl(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}
}  // namespace

// Gives a known finger its number and assigns a new one only on landing. An unknown finger that
// moves or lifts gets -2, because -1 is already kMousePointer.
int SdlInputTranslator::fingerNumber(long long sdlFinger, bool landing) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!landing) return -2;
  auto taken = [this](int number) {
    for (const auto& entry : fingers_)
      if (entry.second == number) return true;
    return false;
  };
  // With 0, 1 and 2 down and 1 lifted, the next finger becomes 1. The search ends at the latest at
  // fingers_.size(), as no more numbers than that are taken.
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
      // Extra buttons, such as the side buttons of a mouse, have no PointerButton and end here.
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
      // Touches arrive as fractions of the canvas: (0.5, 0.25) on 720 x 1280 becomes (360, 320).
      const Vec2 at{e.tfinger.x * canvasSize_.x, e.tfinger.y * canvasSize_.y};
      const long long sdlFinger = e.tfinger.fingerId;
      const int n = fingerNumber(sdlFinger, e.type == SDL_FINGERDOWN);
      if (n < 0) return std::nullopt;
      if (e.type == SDL_FINGERDOWN) return fingerDown(n, at);
      if (e.type == SDL_FINGERMOTION) return fingerMove(n, at);
      // The number is freed only after n was read, so the lift still carries it while the next
      // landing may reuse it.
      releaseFinger(sdlFinger);
      return fingerUp(n, at);
    }
    default: return std::nullopt;
  }
}

}  // namespace engine
