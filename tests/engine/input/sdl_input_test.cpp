/*
 * Checks how raw SDL events become the engine's input events, first with hand-built events and
 * then with SDL's virtual controllers. The translator holds state between calls: which touch or
 * controller has which small number, so the order in which events are fed decides the result. A
 * press must be translated before its lift, and an added controller before its buttons and axes
 * mean anything. Translation yields an empty optional for an event that should not reach the game.
 */
#include "engine/input/sdl_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// SDL's renderer has mapped pointer events onto the canvas before they are polled: mouse in
// canvas pixels, touches in 0..1 of the canvas. (The window path itself: window_input_test.)
struct SdlInputTest : ::testing::Test {
  SdlInputTranslator translator{Vec2{720, 1280}};

  // The default touch id is an ordinary device; pass SDL_MOUSE_TOUCHID to build a touch that SDL
  // made up from the mouse.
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
  // Scaled by the canvas size given to the translator: 0.5 * 720 = 360 and 0.25 * 1280 = 320.
  EXPECT_EQ(down.position, (Vec2{360, 320}));

  auto b = translator.translate(finger(SDL_FINGERDOWN, 42, 0, 0));
  EXPECT_EQ(std::get<PointerDown>(*b).pointerId, 1);
  // Finger 42 keeps number 1 while 9001 gives back 0, so the next to land takes the lowest free
  // number, not 2.
  translator.translate(finger(SDL_FINGERUP, 9001, 0, 0));
  auto c = translator.translate(finger(SDL_FINGERDOWN, 77, 0, 0));
  EXPECT_EQ(std::get<PointerDown>(*c).pointerId, 0);  // the lifted finger's number is free again
}

// SDL can report one press twice, as a touch and as a mouse click made from it, or the other way
// round. Letting the copy through would count a single press as two pointers.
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
  // No scaling here, unlike touches: multiplying by the canvas size would put the click far
  // outside it.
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
  // Caps Lock has no counterpart among the engine's keys, so its press yields no event.
  EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

}  // namespace

namespace {

TEST(SdlPadInput, ControllerButtonsAndAxesBecomeOurs) {
  const std::pair<int, PadButton> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::A},
      {SDL_CONTROLLER_BUTTON_B, PadButton::B},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
  };
  for (const auto& [sdl, ours] : buttons) EXPECT_EQ(padButtonFromSdl(sdl), ours) << sdl;
  EXPECT_EQ(padButtonFromSdl(SDL_CONTROLLER_BUTTON_MISC1), std::nullopt);
  EXPECT_EQ(padAxisValue(32767), 1.0f);
  // The raw range is lopsided: dividing -32768 by 32767 would give slightly less than -1, yet the
  // result must be exactly -1, as it is exactly 1 at the other end.
  EXPECT_EQ(padAxisValue(-32768), -1.0f);
  EXPECT_EQ(padAxisValue(0), 0.0f);
}

// Events of a controller that was never opened (or was removed) carry nothing.
TEST(SdlPadInput, EventsOfAnUnknownControllerAreDropped) {
  SdlInputTranslator translator{Vec2{720, 1280}};
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  // An instance id no controller was opened under, so there is no pad number to report the button
  // with.
  e.cbutton.which = 12345;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  EXPECT_FALSE(translator.translate(e));
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 12345;
  EXPECT_FALSE(translator.translate(e));
}

// SDL's virtual controllers stand in for pads plugged in and pulled out: each is opened when it
// is announced, numbered, and closed when it goes.
struct VirtualPads : ::testing::Test {
  void SetUp() override {
    // Set before the subsystem starts, so that the search for devices at start-up already obeys
    // it.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");  // only the virtual ones, whatever the machine has
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    drain();  // the machine's own pads, if any, are not ours to count
  }
  void TearDown() override {
    translator.reset();  // closes its controllers while SDL still has them
    // Runs from the last index down, because detaching a device shifts the indices of those after
    // it.
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Returns the new pad's device index, or a negative number on failure. Axis and button counts
  // cover SDL's whole controller enums, so their constants can be used directly as indices.
  int attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }
  /// The plugs and unplugs among `events` (a pad just opened reports its axes too).
  static std::vector<InputEvent> plugs(const std::vector<InputEvent>& events) {
    std::vector<InputEvent> out;
    for (const InputEvent& e : events)
      if (std::holds_alternative<PadAdded>(e) || std::holds_alternative<PadRemoved>(e)) out.push_back(e);
    return out;
  }
  // Draining also changes the translator: it opens and closes pads as it meets their events, so
  // padsOpen() is only up to date afterwards. The update comes first to turn virtual state set
  // since the last call into queued events.
  std::vector<InputEvent> drain() {
    std::vector<InputEvent> out;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (auto event = translator->translate(e)) out.push_back(*event);
    return out;
  }
  // SDL finds a joystick by instance id only while it is open, so a non-null result shows that the
  // translator opened the pad.
  SDL_Joystick* opened(int deviceIndex) { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex)); }

  // Held by pointer so that TearDown can destroy it before SDL shuts down, which a plain member
  // would outlive.
  std::unique_ptr<SdlInputTranslator> translator = std::make_unique<SdlInputTranslator>(Vec2{720, 1280});
};

TEST_F(VirtualPads, PluggedInPadsAreOpenedNumberedAndClosedWhenRemoved) {
  const int first = attach();
  ASSERT_GE(first, 0) << SDL_GetError();
  auto events = plugs(drain());
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<PadAdded>(events[0]));
  EXPECT_EQ(std::get<PadAdded>(events[0]).pad, 0);
  EXPECT_EQ(translator->padsOpen(), 1);

  SDL_Joystick* stick = opened(first);
  ASSERT_NE(stick, nullptr);
  // These two calls only store the state; the events appear with the update in the next drain().
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  events = drain();
  // Searched for rather than compared by position, since other axis reports may be in the same
  // batch.
  bool a = false, leaned = false;
  for (const InputEvent& e : events) {
    if (auto* d = std::get_if<PadButtonDown>(&e)) a = a || (d->button == PadButton::A && d->pad == 0);
    if (auto* m = std::get_if<PadAxisMoved>(&e)) leaned = leaned || (m->axis == PadAxis::LeftX && m->value == -1.0f);
  }
  EXPECT_TRUE(a);
  EXPECT_TRUE(leaned);

  const int second = attach();
  ASSERT_GE(second, 0) << SDL_GetError();
  events = plugs(drain());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<PadAdded>(events[0]).pad, 1);

  // Device indices move when a pad goes, so `first` must not be used to reach a pad after this.
  ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0) << SDL_GetError();
  events = plugs(drain());
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<PadRemoved>(events[0]));
  EXPECT_EQ(std::get<PadRemoved>(events[0]).pad, 0);
  // Only the pad numbered 1 is left open, and it keeps its number.
  EXPECT_EQ(translator->padsOpen(), 1);

  attach();  // the free number is given again
  events = plugs(drain());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<PadAdded>(events[0]).pad, 0);
  EXPECT_EQ(translator->padsOpen(), 2);
}

}  // namespace
