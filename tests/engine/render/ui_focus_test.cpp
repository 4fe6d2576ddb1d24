#include "engine/render/ui_focus.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/focus_group.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "support/render_fixture.hpp"

using namespace engine;

namespace {

// --- the nearest button in a direction -----------------------------------------------------

FocusCandidate at(float x, float y, float size = 100) {
  FocusCandidate c;
  c.min = {x - size / 2, y - size / 2};
  c.max = {x + size / 2, y + size / 2};
  return c;
}

TEST(FocusMoves, ToTheNearestButtonThatWay) {
  using D = FocusDirection;
  // A start menu: a big middle button, one each side, two below, one top-right.
  const std::vector<FocusCandidate> menu = {at(360, 600, 280), at(110, 610), at(600, 610),
                                            at(200, 880),      at(520, 880), at(640, 90)};
  // A keypad: 1-9 in rows of three, 0 under the 8.
  std::vector<FocusCandidate> keypad;
  for (int d = 1; d <= 9; ++d) keypad.push_back(at(130 + float((d - 1) % 3) * 190, 380 + float((d - 1) / 3) * 118));
  keypad.push_back(at(320, 380 + 3 * 118));
  // A column of pills.
  const std::vector<FocusCandidate> column = {at(360, 300), at(360, 500), at(360, 700)};
  const struct {
    const char* layout;
    const std::vector<FocusCandidate>& buttons;
    size_t from;
    D direction;
    std::optional<size_t> expected;
  } cases[] = {
      {"menu", menu, 0, D::Left, 1},
      {"menu", menu, 0, D::Right, 2},
      {"menu", menu, 0, D::Down, 3},  // both below are as far; the first the nearer askew
      {"menu", menu, 0, D::Up, 5},
      {"menu", menu, 1, D::Right, 0},
      {"menu", menu, 1, D::Down, 3},
      {"menu", menu, 2, D::Down, 4},
      {"menu", menu, 3, D::Right, 4},
      {"menu", menu, 4, D::Up, 2},  // straight up before the bigger one askew
      {"menu", menu, 5, D::Down, 2},
      {"menu", menu, 5, D::Up, std::nullopt},
      {"menu", menu, 1, D::Left, std::nullopt},
      {"keypad", keypad, 0, D::Right, 1},
      {"keypad", keypad, 0, D::Down, 3},
      {"keypad", keypad, 4, D::Up, 1},
      {"keypad", keypad, 7, D::Down, 9},  // 8 down to 0
      {"keypad", keypad, 6, D::Down, 9},  // 7: the 0 is the only key lower
      {"keypad", keypad, 9, D::Up, 7},
      {"keypad", keypad, 9, D::Left, 6},  // 0 to the 7, up to its left: nothing is level with it
      {"keypad", keypad, 2, D::Right, std::nullopt},
      {"column", column, 0, D::Down, 1},
      {"column", column, 1, D::Down, 2},
      {"column", column, 2, D::Up, 1},
      {"column", column, 1, D::Left, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nearestInDirection(c.buttons, c.from, c.direction), c.expected)
        << c.layout << " from " << c.from << " direction " << int(c.direction);
}

// A group's loop: each direction takes every place to a different one, so pressing without
// looking lands everywhere equally often.
TEST(FocusMoves, EveryStepRoundALoopIsAShuffle) {
  const std::pair<int, int> loops[] = {{11, 3}, {10, 3}, {5, 1}, {1, 3}, {7, 7}, {4, 9}};
  for (const auto& [count, row] : loops) {
    for (FocusDirection d : {FocusDirection::Left, FocusDirection::Right, FocusDirection::Up, FocusDirection::Down}) {
      std::set<int> landed;
      for (int i = 0; i < count; ++i) {
        const int to = stepInLoop(i, count, row, d);
        EXPECT_GE(to, 0);
        EXPECT_LT(to, count);
        landed.insert(to);
      }
      EXPECT_EQ(int(landed.size()), count) << count << " in rows of " << row << ", direction " << int(d);
    }
  }
  EXPECT_EQ(stepInLoop(0, 11, 3, FocusDirection::Down), 3);
  EXPECT_EQ(stepInLoop(10, 11, 3, FocusDirection::Right), 0);
}

TEST(FocusRing, BreathesUnlessHeldStill) {
  FocusRingStyle lively, still;
  still.pulse = false;
  float least = 1e9f, most = 0;
  for (double t = 0; t < 2; t += 0.05) {
    least = std::min(least, lively.gap(t));
    most = std::max(most, lively.gap(t));
    EXPECT_EQ(still.gap(t), still.gap(0));
  }
  EXPECT_GT(most - least, 4);
  EXPECT_GT(least, 0) << "never on the button";
}

// --- the focus over a real interface -------------------------------------------------------

struct FocusTest : testing_support::RenderFixture {
  GameObject* canvas = nullptr;
  std::map<std::string, int> clicks;
  FocusTest() {
    canvas = &world.createObject("canvas");
    canvas->addComponent<Canvas>();
  }
  UiFocus& focus() { return service->focus(); }
  /// A button `size` pixels square centred at `centre` (canvas pixels) that counts its clicks.
  Button& button(const std::string& name, Vec2 centre, Vec2 size = {100, 100}, GameObject* parent = nullptr) {
    auto& o = world.createObject(name, parent ? parent : canvas);
    auto& rt = o.addComponent<RectTransform>();
    rt.setAnchor({0, 0});
    rt.size = size;
    o.transform().setLocalPosition({centre.x, centre.y, 0});
    o.addComponent<UiImage>();
    auto& b = o.addComponent<Button>();
    b.addOnClick([this, name] { ++clicks[name]; });
    return b;
  }
  bool key(Key k) {
    const bool down = focus().take(KeyDown{k});
    const bool up = focus().take(KeyUp{k});
    return down || up;
  }
  bool pad(PadButton b) {
    const bool down = focus().take(PadButtonDown{b, 0});
    const bool up = focus().take(PadButtonUp{b, 0});
    return down || up;
  }
  std::string focused() {
    frame();
    GameObject* o = focus().focused();
    return o ? o->name() : "";
  }
};

TEST_F(FocusTest, NoRingUntilAKeyThenItMovesAndPresses) {
  button("Small", {120, 400});
  button("Big", {360, 400}, {200, 200});
  button("Right", {600, 400});
  frame();
  EXPECT_EQ(focused(), "");
  EXPECT_TRUE(key(Key::Right));  // the first key shows the ring where it is: the largest button
  EXPECT_EQ(focused(), "Big");
  EXPECT_TRUE(key(Key::Right));
  EXPECT_EQ(focused(), "Right");
  EXPECT_TRUE(pad(PadButton::DpadLeft));
  EXPECT_TRUE(pad(PadButton::DpadLeft));
  EXPECT_EQ(focused(), "Small");
  EXPECT_TRUE(key(Key::Enter));
  EXPECT_TRUE(key(Key::Space));
  EXPECT_TRUE(pad(PadButton::A));
  EXPECT_EQ(clicks["Small"], 3);
  EXPECT_EQ(clicks["Big"], 0);
}

// A screen's buttons pop in one by one: the ring, up before they came, goes to the largest once
// it is there, unless the player has moved it meanwhile.
TEST_F(FocusTest, ButtonsPoppingInOneByOneLeaveTheFocusOnTheLargest) {
  Button& old = button("Old", {360, 1100});
  frame();
  key(Key::Down);
  ASSERT_EQ(focused(), "Old");
  old.gameObject().setActive(false);
  button("Small", {120, 400});
  EXPECT_EQ(focused(), "Small");
  Button& big = button("Big", {360, 400}, {200, 200});
  big.transform().setLocalScale({0.2f, 0.2f, 1});  // still growing into its size
  EXPECT_EQ(focused(), "Small");
  big.transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(focused(), "Big");
  key(Key::Left);
  ASSERT_EQ(focused(), "Small");
  button("Bigger", {360, 800}, {300, 300});
  EXPECT_EQ(focused(), "Small");
}

TEST_F(FocusTest, TheStickMovesOnceEachTimeItIsPushed) {
  button("A", {120, 400});
  button("B", {360, 400});
  button("C", {600, 400});
  frame();
  key(Key::Left);  // shows the ring: all as large, the first in reading order
  ASSERT_EQ(focused(), "A");
  const auto lean = [&](float x) {
    focus().take(PadAxisMoved{PadAxis::LeftX, x, 0});
    return focused();
  };
  EXPECT_EQ(lean(0.2f), "A");  // inside the dead zone
  EXPECT_EQ(lean(0.9f), "B");
  EXPECT_EQ(lean(1.0f), "B");  // held over: no more
  EXPECT_EQ(lean(0.5f), "B");
  EXPECT_EQ(lean(0.1f), "B");  // back to the middle ...
  EXPECT_EQ(lean(0.95f), "C");  // ... and pushed again
  EXPECT_FALSE(focus().take(PadAxisMoved{PadAxis::LeftX, 0, 0}));  // the game sees the stick too
}

// A held A holds the button down, as a finger does; it clicks when let go.
TEST_F(FocusTest, APressIsDownAndUpLikeAFinger) {
  Button& b = button("Hold", {360, 400});
  frame();
  EXPECT_TRUE(focus().take(PadButtonDown{PadButton::A, 0}));
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(clicks["Hold"], 0);
  EXPECT_TRUE(focus().take(PadButtonDown{PadButton::A, 1}));  // another pad meanwhile: nothing more
  EXPECT_FALSE(focus().take(PadButtonUp{PadButton::A, 1}));
  EXPECT_TRUE(b.pressed());
  EXPECT_TRUE(focus().take(PadButtonUp{PadButton::A, 0}));
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(clicks["Hold"], 1);
  // Unplugged or the window left while held: let go without a click.
  focus().take(PadButtonDown{PadButton::A, 0});
  focus().take(PadRemoved{0});
  EXPECT_FALSE(b.pressed());
  focus().take(KeyDown{Key::Space});
  focus().take(FocusChanged{false});
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(clicks["Hold"], 1);
}

TEST_F(FocusTest, WithNothingToVisitTheKeysAreTheGames) {
  Button& off = button("Off", {360, 400});
  off.focusable = false;
  Button& grey = button("Grey", {360, 700});
  grey.interactable = false;
  frame();
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter}) EXPECT_FALSE(key(k)) << int(k);
  for (PadButton b : {PadButton::A, PadButton::DpadLeft, PadButton::DpadDown}) EXPECT_FALSE(pad(b)) << int(b);
  EXPECT_FALSE(pad(PadButton::B));
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(clicks["Off"] + clicks["Grey"], 0);
}

TEST_F(FocusTest, APointerHidesTheRing) {
  button("One", {360, 400});
  frame();
  key(Key::Down);
  ASSERT_EQ(focused(), "One");
  focus().hide();
  EXPECT_EQ(focused(), "");
  key(Key::Down);
  EXPECT_EQ(focused(), "One");
}

// A panel over the page takes the focus; closed, it gives it back to the button it came over.
TEST_F(FocusTest, AnOverlayTakesTheFocusAndGivesItBack) {
  button("Left", {120, 400});
  Button& opener = button("Opener", {600, 400});
  GameObject& overlay = world.createObject("Overlay", canvas);
  auto& rt = overlay.addComponent<RectTransform>();
  rt.stretchToParent();
  overlay.addComponent<UiImage>();  // the dim: covers the page
  Button& close = button("Close", {360, 640}, {100, 100}, &overlay);
  overlay.setActive(false);
  opener.addOnClick([&] { overlay.setActive(true); });
  close.addOnClick([&] { overlay.setActive(false); });
  frame();
  key(Key::Right);
  key(Key::Right);
  ASSERT_EQ(focused(), "Opener");
  pad(PadButton::A);
  EXPECT_EQ(focused(), "Close");
  key(Key::Left);  // the page under it cannot be reached
  EXPECT_EQ(focused(), "Close");
  pad(PadButton::A);
  EXPECT_EQ(focused(), "Opener");
}

// A screen that went and comes again starts afresh: only what an overlay covered gets the
// focus back.
TEST_F(FocusTest, AScreenThatComesAgainStartsOnItsLargestButton) {
  GameObject& menu = world.createObject("Menu", canvas);
  menu.addComponent<RectTransform>().stretchToParent();
  button("Small", {120, 400}, {100, 100}, &menu);
  button("Big", {360, 400}, {200, 200}, &menu);
  GameObject& play = world.createObject("Play", canvas);
  play.addComponent<RectTransform>().stretchToParent();
  button("Pause", {600, 100}, {100, 100}, &play);
  play.setActive(false);
  frame();
  key(Key::Left);
  key(Key::Left);
  ASSERT_EQ(focused(), "Small");
  menu.setActive(false);
  play.setActive(true);
  EXPECT_EQ(focused(), "Pause");
  play.setActive(false);
  menu.setActive(true);
  EXPECT_EQ(focused(), "Big");
}

// What a press opens beside the button (a list that leaves it in sight) takes the focus too,
// and so does a panel that pops in a few frames later.
TEST_F(FocusTest, WhatAPressOpensTakesTheFocus) {
  Button& dropdown = button("Dropdown", {360, 300});
  GameObject& list = world.createObject("List", canvas);
  list.addComponent<RectTransform>().stretchToParent();
  button("First", {360, 600}, {100, 100}, &list);
  button("Second", {360, 800}, {100, 100}, &list);
  list.setActive(false);
  dropdown.addOnClick([&] { list.setActive(true); });
  frame();
  key(Key::Down);
  ASSERT_EQ(focused(), "Dropdown");
  key(Key::Enter);
  EXPECT_EQ(focused(), "First");
  key(Key::Down);
  EXPECT_EQ(focused(), "Second");
  list.setActive(false);
  EXPECT_EQ(focused(), "Dropdown");

  GameObject* later = nullptr;
  Button& popper = button("Popper", {600, 300});
  popper.addOnClick([&] { later = &world.createObject("Later", canvas); });
  key(Key::Right);
  ASSERT_EQ(focused(), "Popper");
  key(Key::Enter);
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_NE(later, nullptr);
  auto& rt = later->addComponent<RectTransform>();
  rt.setAnchor({0, 0});
  later->transform().setLocalPosition({360, 1000, 0});
  later->addComponent<UiImage>();
  later->addComponent<Button>();
  EXPECT_EQ(focused(), "Later");
}

// The dim behind a panel is not a button to visit, unless it is all there is ("tap anywhere").
TEST_F(FocusTest, AButtonFillingTheScreenIsVisitedOnlyAlone) {
  GameObject& dim = world.createObject("Dim", canvas);
  dim.addComponent<RectTransform>().stretchToParent();
  dim.addComponent<UiImage>();
  dim.addComponent<Button>().addOnClick([&] { ++clicks["Dim"]; });
  Button& ok = button("Ok", {360, 640}, {100, 100}, &dim);
  frame();
  key(Key::Up);
  EXPECT_EQ(focused(), "Ok");
  key(Key::Up);
  key(Key::Down);
  EXPECT_EQ(focused(), "Ok");
  ok.gameObject().setActive(false);
  EXPECT_EQ(focused(), "Dim");
  key(Key::Enter);
  EXPECT_EQ(clicks["Dim"], 1);
}

// A keypad in a focus group: the focus comes in at a random key and each step goes round the
// loop, so pressing without looking lands on every key about as often.
TEST_F(FocusTest, AGroupIsComeIntoAtRandomAndWalkedAsALoop) {
  Button& opener = button("Opener", {360, 100});
  GameObject& pad = world.createObject("Keypad", canvas);
  pad.addComponent<RectTransform>().stretchToParent();
  pad.addComponent<UiImage>();  // over the opener
  pad.addComponent<FocusGroup>().rowLength = 3;
  for (int d = 0; d <= 9; ++d) {
    const int row = d == 0 ? 3 : (d - 1) / 3, column = d == 0 ? 1 : (d - 1) % 3;
    button("Digit" + std::to_string(d), {130 + float(column) * 190, 380 + float(row) * 118}, {160, 110}, &pad);
  }
  pad.setActive(false);
  opener.addOnClick([&] { pad.setActive(true); });
  frame();
  key(Key::Down);
  ASSERT_EQ(focused(), "Opener");
  std::map<std::string, int> entered, afterSteps;
  constexpr int kShowings = 1000;
  for (int i = 0; i < kShowings; ++i) {
    key(Key::Enter);
    const std::string in = focused();
    ++entered[in];
    if (i == 0) {  // and stays there while nothing is pressed
      for (int f = 0; f < 90; ++f) ASSERT_EQ(focused(), in) << f;
    }
    for (Key k : {Key::Right, Key::Down, Key::Down, Key::Left}) key(k);
    ++afterSteps[focused()];
    pad.setActive(false);
    ASSERT_EQ(focused(), "Opener");  // given back
  }
  EXPECT_EQ(entered.size(), 10u);
  EXPECT_EQ(afterSteps.size(), 10u);
  for (const auto& [name, count] : entered) EXPECT_GT(count, kShowings / 10 / 2) << name;
  for (const auto& [name, count] : afterSteps) EXPECT_GT(count, kShowings / 10 / 2) << name;
  // Down goes a row on round the loop: from 0 (first under the group) to 3.
  key(Key::Enter);
  for (int tries = 0; tries < 20 && focused() != "Digit0"; ++tries) key(Key::Right);
  ASSERT_EQ(focused(), "Digit0");
  key(Key::Down);
  EXPECT_EQ(focused(), "Digit3");
}

}  // namespace
