#include "engine/input/sdl_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// SDL's renderer has mapped pointer events onto the canvas before they are polled: mouse in
// canvas pixels, touches in 0..1 of the canvas. (The window path itself: window_input_test.)
struct SdlInputTest : ::testing::Test {
  SdlInputTranslator translator{Vec2{720, 1280}};

  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
};

TEST_F(SdlInputTest, TouchesBecomeNumberedFingersInCanvasPixels) {
  auto a = translator.translate(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  ASSERT_TRUE(a && std::holds_alternative<PointerDown>(*a));
  const auto& down = std::get<PointerDown>(*a);
  EXPECT_EQ(down.pointerId, 0);
  EXPECT_EQ(down.button, PointerButton::Touch);
  EXPECT_EQ(down.position, (Vec2{360, 320}));

  auto b = translator.translate(finger(SDL_FINGERDOWN, 42, 0, 0));
  EXPECT_EQ(std::get<PointerDown>(*b).pointerId, 1);
  translator.translate(finger(SDL_FINGERUP, 9001, 0, 0));
  auto c = translator.translate(finger(SDL_FINGERDOWN, 77, 0, 0));
  EXPECT_EQ(std::get<PointerDown>(*c).pointerId, 0);  // the lifted finger's number is free again
}

TEST_F(SdlInputTest, SynthesisedEventsAreDropped) {
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERDOWN, 1, 0, 0, SDL_MOUSE_TOUCHID)));
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(translator.translate(e));
  EXPECT_FALSE(translator.translate(finger(SDL_FINGERMOTION, 555, 0, 0)));  // never landed
}

TEST_F(SdlInputTest, MousePositionsAreCanvasPixelsAlready) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  auto out = translator.translate(e);
  ASSERT_TRUE(out && std::holds_alternative<PointerDown>(*out));
  EXPECT_EQ(std::get<PointerDown>(*out).pointerId, kMousePointer);
  EXPECT_EQ(std::get<PointerDown>(*out).position, (Vec2{100, 50}));
}

TEST_F(SdlInputTest, KeysMapToOurKeysAndRepeatsAreDropped) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  for (const Case c : {Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_AC_BACK, Key::Back}, Case{SDLK_RETURN, Key::Enter},
                       Case{SDLK_F11, Key::F11}, Case{SDLK_q, Key::Q}, Case{SDLK_7, Key::Num7}}) {
    auto out = translator.translate(key(SDL_KEYDOWN, c.sdl));
    ASSERT_TRUE(out && std::holds_alternative<KeyDown>(*out));
    EXPECT_EQ(std::get<KeyDown>(*out).key, c.key);
  }
  EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_ESCAPE, true)));
  EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

}  // namespace
