// The hero meter: the level sizes from the hero level table (config/herolevel.json), the gauge,
// the button's use with and without an opponent, the tutorial hand and flag.
#include "engine/input/input.hpp"
#include "play/pad_button_badge.hpp"
#include "support/hud_fixture.hpp"

using namespace game;

namespace {

// The pointers below stay null until makeMeter() builds the objects; the world owns them, so the
// fixture frees nothing. State that must be in place when the meter registers, such as the
// tutorial flags, has to be set before that call.
class HeroMeterMediatorTest : public hud_test::HudTest {
 protected:
  HeroMeterView* view = nullptr;
  engine::UiImage* gauge = nullptr;
  engine::UiImage* circle = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* babyGame = nullptr;  ///< the mini-game the button sends

  void SetUp() override {
    shared.user.isTutorialVillain = false;
    record({EventTypes::BabyGameStarted});
  }
  // Without a baby game the view gets a null babyGame, and everything else is wired the same. The
  // closing 1/60 s step runs before control returns, so tests start from a meter that has had a
  // frame.
  void makeMeter(bool withBabyGame = true) {
    if (withBabyGame) babyGame = &world.createObject("baby_game");
    view = &makeView<HeroMeterView>("hero_meter", [&](HeroMeterView& v) {
      container = &v.gameObject();
      gauge = &world.createObject("frame", container).addComponent<engine::UiImage>();
      auto& buttonObject = world.createObject("button", container);
      button = &buttonObject.addComponent<engine::Button>();
      circle = &world.createObject("circle", container).addComponent<engine::UiImage>();
      hand = &world.createObject("hand", container);
      v.frame = gauge;
      v.button = button;
      v.Circle = circle;
      v.container = container;
      v.tutorialHand = hand;
      v.babyGame = babyGame;
    });
    run(1.0f / 60);
  }
  /// Lands `n` bricks as the dispenser does: count + 1, then the height report.
  void land(int n) {
    // The count goes up before the report, so from an empty meter land(2) sends 1 and 2, and a
    // following land(3) sends 3, 4 and 5. No time passes here: the gauge animation needs a run()
    // afterwards.
    for (int i = 0; i < n; ++i) {
      ++shared.model.heroMeterCount;
      dispatch(EventTypes::UPDATE_SCORE, shared.model.heroMeterCount);
    }
  }
};

TEST(HeroMeterLookup, BricksPerLevelFromTheTable) {
  ConfigService config;
  config.LoadTable("herolevel", R"([{"level": 1, "needed_bricks": 5}, {"level": 3, "needed_bricks": 8}])");
  // Level 2 has no row and takes level 1's 5 bricks; level 9 takes the last row's 8. Level 0 lies
  // below the first row and gets 1, which keeps a count / full division defined.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {2, 5}, {3, 8}, {9, 8}};
  for (auto [level, bricks] : cases) EXPECT_EQ(config.HeroMeterFull(level), bricks) << level;
}

TEST(HeroMeterLookup, FillIsCountOverFullAndNeverMore) {
  struct Case {
    int count, full;
    float fill;
  };
  // 9 of 5 would be 1.8 and is capped at 1. The 1 of 3 case catches integer division, which would
  // give 0.
  for (const Case& c : {Case{0, 5, 0}, Case{2, 5, 0.4f}, Case{5, 5, 1}, Case{9, 5, 1}, Case{1, 3, 1.0f / 3}})
    EXPECT_FLOAT_EQ(HeroMeterMediator::Fill(c.count, c.full), c.fill) << c.count << "/" << c.full;
}

TEST_F(HeroMeterMediatorTest, StartsLevelOneEmptyAndFillsWithLandedBricks) {
  shared.model.heroMeterCount = 4;  // left over: starting the level empties it
  makeMeter();
  EXPECT_EQ(shared.model.heroMeterCount, 0);
  EXPECT_EQ(shared.model.heroMeterFull, 5);
  land(2);
  run(0.6f);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 0.4f);
  EXPECT_FALSE(button->interactable);
  land(3);
  // The fifth brick enables the button at once, with no time run in between, although a press
  // counts only after the gauge has finished filling (see
  // PressingBeforeTheFillAnimationEndsDoesNothing).
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(circle->color, *engine::Color::fromHex("#f8f178"));
  land(4);  // more bricks than the level needs
  run(0.6f);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 1);
}

TEST_F(HeroMeterMediatorTest, FullMeterWithAnOpponentStartsTheBabyGameAndTheNextLevel) {
  shared.user.isTutorialRhinoButton = false;
  makeMeter();
  land(5);
  run(0.6f);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 1);
  // The successful press spends the points and moves to level 2, which needs 6 bricks in the
  // game's own table; 0 of 6 is why the button goes dead in the same call. A change to that table
  // changes the 5 and 6 expected in these tests.
  EXPECT_EQ(shared.model.heroMeterLevel, 2);
  EXPECT_EQ(shared.model.heroMeterCount, 0);
  EXPECT_EQ(shared.model.heroMeterFull, 6);
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(circle->color, *engine::Color::fromHex("#dcd9d9"));
}

// A game controller calls the baby with X or Y, as the button does: only while the button can
// be pressed and the game is not paused. A is the brick's in play, and calls nobody.
TEST_F(HeroMeterMediatorTest, XOrYOnThePadPressesTheButton) {
  auto& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  const auto press = [&](engine::PadButton b) {
    input.feed(engine::PadButtonDown{b, 0});
    input.feed(engine::PadButtonUp{b, 0});
    run(1.0f / 60);
  };
  shared.user.isTutorialRhinoButton = false;
  makeMeter();
  press(engine::PadButton::Y);  // empty: nothing to call yet
  land(5);
  run(0.6f);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  press(engine::PadButton::A);
  press(engine::PadButton::B);
  // By now the meter is full and an opponent is there, so the pause is the one thing left that can
  // stop X. The zero below covers four presses: Y on the empty meter, A, B, and X while paused.
  world.clock().timeScale = 0;
  press(engine::PadButton::X);
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  world.clock().timeScale = 1;
  press(engine::PadButton::X);
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 1);
  EXPECT_FALSE(button->interactable);
}

// The badge that says X calls the baby shows only while a controller is plugged in.
TEST_F(HeroMeterMediatorTest, ThePadBadgeShowsWhileAControllerIsPluggedIn) {
  auto& input = world.addService(std::make_unique<engine::Input>(world.clock()));
  makeMeter();
  engine::GameObject& badge = world.createObject("pad_badge", container);
  badge.setActive(false);
  container->addComponent<PadButtonBadge>().badge = &badge;
  struct Step {
    engine::InputEvent event;
    bool shown;
  };
  // The steps build on each other: connected pads go 1, 2, 1, 0. Removing pad 0 leaves pad 1, so
  // the badge has to follow the number of pads and not the last event.
  const Step steps[] = {{engine::PadAdded{0}, true},
                        {engine::PadAdded{1}, true},
                        {engine::PadRemoved{0}, true},
                        {engine::PadRemoved{1}, false}};
  run(1.0f / 60);
  EXPECT_FALSE(badge.activeSelf()) << "no controller yet";
  for (const Step& step : steps) {
    input.feed(step.event);
    run(1.0f / 60);
    EXPECT_EQ(badge.activeSelf(), step.shown) << input.padsConnected() << " plugged in";
  }
}

TEST_F(HeroMeterMediatorTest, WithoutABabyGameTheFullButtonStartsNothing) {
  // Nothing would end a baby game that does not exist, so the dispenser must not be held.
  makeMeter(/*withBabyGame=*/false);
  land(5);
  run(0.6f);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  EXPECT_EQ(shared.model.heroMeterLevel, 1);
  EXPECT_EQ(shared.model.heroMeterCount, 5);
  EXPECT_FALSE(shared.user.isTutorialRhinoButton) << "the first press still counts";
}

TEST_F(HeroMeterMediatorTest, FullMeterWithoutAnOpponentKeepsItsPoints) {
  shared.user.isTutorialRhinoButton = false;
  makeMeter();
  land(5);
  run(0.6f);
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  EXPECT_EQ(shared.model.heroMeterCount, 5);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});  // the first stinky brick afterwards
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 1);
}

TEST_F(HeroMeterMediatorTest, PressingBeforeTheFillAnimationEndsDoesNothing) {
  shared.user.isTutorialRhinoButton = false;
  makeMeter();
  land(5);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  // The press at 0.25 s comes while the gauge is still moving and is dropped, though the meter is
  // full and an opponent is present. Another 0.3 s brings the total to 0.55 s, past the
  // animation's end.
  run(0.25f);
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  run(0.3f);
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 1);
}

TEST_F(HeroMeterMediatorTest, OpponentLeavingMakesTheFullMeterUnusableUntilTheNextOne) {
  shared.user.isTutorialRhinoButton = false;
  makeMeter();
  land(5);
  run(0.6f);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  // BabyGamePaused takes the opponent away but not the points: after the next TriggerVillain the
  // same five bricks still start the game.
  dispatch(EventTypes::BabyGamePaused);
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  button->click();
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 1);
}

TEST_F(HeroMeterMediatorTest, HandShowsTheFirstUseAndTheFirstPressClearsTheTutorialFlag) {
  makeMeter();
  EXPECT_FALSE(hand->activeSelf());
  land(5);
  run(0.6f);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  EXPECT_TRUE(hand->activeSelf());
  dispatch(EventTypes::BabyGamePaused);  // gone without the press
  EXPECT_FALSE(hand->activeSelf());
  button->click();  // no opponent: starts nothing, but it was the first press
  EXPECT_EQ(events.count(EventTypes::BabyGameStarted), 0);
  EXPECT_FALSE(shared.user.isTutorialRhinoButton);
  // Reading the profile back from storage shows that the press saved the cleared flag and did not
  // just change it in memory.
  const auto saved = StorageService::FromJson(shared.storage.Load());
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->isTutorialRhinoButton);
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  EXPECT_FALSE(hand->activeSelf()) << "no hand once the button has been pressed";
}

TEST_F(HeroMeterMediatorTest, HiddenUntilTheFirstOpponentWhileTheVillainTutorialIsDue) {
  shared.user.isTutorialVillain = true;
  makeMeter();
  EXPECT_FALSE(container->activeSelf());
  dispatch(EventTypes::TriggerVillain, engine::Vec2{0, 12});
  EXPECT_TRUE(container->activeSelf());
}

TEST_F(HeroMeterMediatorTest, BecomingActiveStartsTheLevelAgain) {
  makeMeter();
  land(3);
  // Switching off empties the count and the gauge at once, with no animation to wait for.
  // Switching on reads the size for the current level, so level 2 gives 6 and is not put back to
  // 1.
  container->setActive(false);
  EXPECT_EQ(shared.model.heroMeterCount, 0);
  EXPECT_FLOAT_EQ(gauge->fillAmount, 0);
  shared.model.heroMeterLevel = 2;  // a run state left at level 2
  container->setActive(true);
  EXPECT_EQ(shared.model.heroMeterFull, 6);
}

}  // namespace
