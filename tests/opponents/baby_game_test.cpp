/*
 * Plays the baby mini-game frame by frame and checks what becomes of the baby, its lumps of mud,
 * the sleeping baby, the pulsing button and the flies. Shared events and pointer presses go in;
 * positions, angles, colours and the fixture's journal of events are read back. The side has to be
 * set before the start event, because the baby takes its place and its turn when that event
 * arrives. Many checks come in pairs, just before and just after a moment, so changing a delay in
 * the game means reworking the waits around it.
 */
#include "opponents/baby_character_view.hpp"

#include <gtest/gtest.h>

#include "data/device_settings.hpp"
#include "engine/render/ui_image.hpp"
#include "opponents/fly.hpp"
#include "opponents/sleeping_baby_view.hpp"
#include "opponents/trigger_baby_button.hpp"
#include "opponents/vertical_turn.hpp"
#include "opponents_fixture.hpp"

namespace {

using namespace game::EventTypes;
using opponents_test::OpponentsFixture;

// The baby stands 4 units right or left of the centre, turned 0 degrees on the right and 180 on
// the left, so position and angle both tell which side was used. The constructor runs one frame,
// after which the baby is away until a start event.
class BabyGameTest : public OpponentsFixture {
 protected:
  engine::GameObject* babyObject = &world.createObject("BabyCharacter");
  game::BabyCharacterView* baby = nullptr;
  engine::GameObject* handMud = nullptr;
  engine::GameObject* from = nullptr;

  BabyGameTest() {
    build();
    frame();
  }
  void build() {
    engine::World::BuildScope scope(world);  // fields first, as a scene sets them
    handMud = &world.createObject("HandMud", babyObject);
    from = &world.createObject("MudSpownPosition", babyObject);
    from->transform().setLocalPosition({0, 3, 0});
    baby = &babyObject->addComponent<game::BabyCharacterView>();
    baby->cam = camera;
    baby->mudTemplate = opponents_test::kLump;
    baby->mudSpownPosition = from;
    baby->handMud = handMud;
    baby->rightStartPosition = 4;
    baby->leftStartPosition = -4;
    baby->rightStartRotation = 0;
    baby->leftStartRotation = 180;
  }

  std::vector<game::Mud*> lumps() const { return world.findAll<game::Mud>(); }
  /// A static 3D block to press on.
  engine::GameObject& block(engine::Vec3 at, const std::string& tag = "Untagged") {
    engine::GameObject& o = world.createObject("Block");
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider3D>(engine::Vec3{3, 3, 2});
    return o;
  }
  // build() adds no VerticalTurn itself, so this counts on the baby having one by the time it is
  // built.
  float turn() const { return babyObject->getComponent<game::VerticalTurn>()->angle(); }
};

TEST_F(BabyGameTest, ComesUpFromBelowOnTheVillainsSideAndGoesAwayWhenTheGameStops) {
  EXPECT_FALSE(babyObject->activeSelf()) << "away before its first frame";
  for (const char* side : {"Right", "Left"}) {
    setSide(side);
    dispatch(BabyGameStarted);
    const bool right = std::string(side) == "Right";
    EXPECT_TRUE(babyObject->activeSelf());
    EXPECT_TRUE(handMud->activeSelf());
    EXPECT_FLOAT_EQ(baby->_bottom, 0) << "the view's bottom edge";
    EXPECT_FLOAT_EQ(babyObject->transform().position().x, right ? 4 : -4);
    // With the view's bottom edge at 0, the baby starts 25 units below it, rises to 5 below within
    // about a second, and is parked at 15 below by a stop.
    EXPECT_FLOAT_EQ(babyObject->transform().position().y, -25);
    EXPECT_FLOAT_EQ(turn(), right ? 0 : 180);
    runFor(1.05);
    EXPECT_NEAR(babyObject->transform().position().y, -5, 1e-3);
    for (const char* stop : {GAME_OVER, RELOAD_SCENE, Home, BabyGamePaused}) {
      // Started afresh for each stop event; otherwise the baby would still be away from the stop
      // before and the checks would pass without this one doing anything.
      dispatch(BabyGameStarted);
      dispatch(stop);
      EXPECT_FALSE(babyObject->activeSelf()) << stop;
      EXPECT_FALSE(baby->_canThrow) << stop;
      EXPECT_FLOAT_EQ(babyObject->transform().position().y, -15) << stop;
    }
  }
}

TEST_F(BabyGameTest, APressThatHitsSomethingThrowsALumpThere) {
  setSide("Right");
  dispatch(BabyGameStarted);
  runFor(2);
  pressAt({-30, 20, 0});  // nothing there
  frames(2);
  EXPECT_GT(baby->timeSinceLastClick, 2) << "a press at nothing throws nothing";
  // Twice the half second a lump needs to appear, so a wrong throw would show by now.
  runFor(1);
  EXPECT_TRUE(lumps().empty());

  // The block is 3 units high and so reaches from y 8.5 to 11.5; the presses at 10 and 11 both
  // land on it.
  block({-3, 10, 0});
  frame();
  pressAt({-3, 10, 0});
  frames(2);
  EXPECT_LT(baby->timeSinceLastClick, 0.1f);
  pressAt({-3, 11, 0});  // a quick second press throws too
  frames(2);
  // The second press comes 2 frames after the first. After 2 more frames and these 27, the first
  // press is 31 frames old (0.52 s) and the second 29 (0.48 s), so just one lump is out.
  runFor(0.45);
  EXPECT_EQ(lumps().size(), 1u) << "each lump 0.5 s after its press";
  ASSERT_FALSE(lumps().empty());
  EXPECT_NEAR(distance(lumps()[0]->transform().position(), from->transform().position()), 0, 0.6f)
      << "from the baby's hand";
  runFor(0.1);
  EXPECT_EQ(lumps().size(), 2u);
}

TEST_F(BabyGameTest, ALumpSplashesOnTheVillainsTagAndVanishesOnAnythingElse) {
  engine::GameObject& villain = block({0, 10, 0}, opponents_test::kVillainTag);
  engine::GameObject& other = block({8, 10, 0});
  frame();
  // Throws without the baby: a lump starts 4 units in front of the target and flies to its centre
  // in 0.3 s. It is returned as a Ref because the lump may be destroyed, and the Ref then tests
  // false where a plain pointer would dangle.
  auto throwAt = [&](engine::GameObject& target) {
    engine::GameObject* lump = world.templates().create(opponents_test::kLump);
    lump->transform().setPosition(target.transform().position() + engine::Vec3{0, 0, -4});
    tweensA.move(lump->transform(), target.transform().position(), 0.3f);
    return engine::Ref<engine::GameObject>(lump);
  };
  engine::Ref<engine::GameObject> splashing = throwAt(villain);
  engine::Ref<engine::GameObject> vanishing = throwAt(other);
  game::Mud* mud = splashing->getComponent<game::Mud>();
  EXPECT_FALSE(mud->splash->gameObject().activeSelf()) << "hidden until it splashes";
  runFor(0.35);
  EXPECT_FALSE(vanishing) << "gone at once, without a splash";
  ASSERT_TRUE(splashing);
  EXPECT_TRUE(mud->splashed());
  EXPECT_FALSE(mud->mud->enabled()) << "the lump itself hides";
  EXPECT_TRUE(mud->splash->gameObject().activeSelf());
  runFor(0.25);
  const engine::Vec3 size = mud->splash->transform().localScale();
  EXPECT_GE(size.x, 1);
  EXPECT_LE(size.x, 2.5f);
  EXPECT_GE(size.y, 1);
  EXPECT_LE(size.y, 2.5f);
  EXPECT_LT(mud->splash->color.a, 0.5f) << "fading";
  // The hit came somewhere in the first 0.35 s, so the end, 1 s later, lies between 1 and 1.35 s
  // after the throw. The lump must still be there at 1.0 s and be gone at 1.4 s.
  runFor(0.4);
  EXPECT_TRUE(splashing);
  runFor(0.4);
  EXPECT_FALSE(splashing) << "gone 1 s after the splash";
}

TEST_F(BabyGameTest, CheersAndSinksAwayAndTheCameraReturnsOnlyAfterTheCheer) {
  dispatch(BabyGameended);  // while away: no leaving, no camera
  // Longer than the 1.3 s the camera event takes after a real ending, so a late one would be
  // caught too.
  runFor(3);
  EXPECT_EQ(count(RESET_CAM_POS), 0);

  // On the left the baby stands at 180 degrees, so the 0 checked after the ending is a real turn
  // to the front.
  setSide("Left");
  dispatch(BabyGameStarted);
  runFor(1.2);
  const double t0 = world.clock().time;
  dispatch(BabyGameended);
  EXPECT_FALSE(baby->_canThrow);
  EXPECT_FALSE(handMud->activeSelf());
  EXPECT_FLOAT_EQ(turn(), 0);
  // The camera event is due 1.3 s after the ending: none yet at 1.25 s, one at 1.35 s. The last
  // wait brings the total to 2.45 s, by when the baby has sunk away.
  runFor(1.25);
  EXPECT_EQ(count(RESET_CAM_POS), 0) << "not at once";
  runFor(0.1);
  ASSERT_EQ(count(RESET_CAM_POS), 1);
  EXPECT_NEAR(timeOf(RESET_CAM_POS) - t0, 1.3, 0.03);
  runFor(1.1);
  EXPECT_FALSE(babyObject->activeSelf());
}

TEST_F(BabyGameTest, TurnsToTheFrontAfterFiveSecondsWithoutAThrowAndBackWithTheNext) {
  setSide("Left");
  // Gives the later press something to hit, as a press at nothing throws nothing and would not
  // turn the baby back.
  block({-3, 10, 0});
  dispatch(BabyGameStarted);
  runFor(4.9);
  EXPECT_FLOAT_EQ(turn(), 180);
  runFor(0.2);
  EXPECT_FLOAT_EQ(turn(), 0);
  pressAt({-3, 10, 0});
  frames(2);
  EXPECT_FLOAT_EQ(turn(), 180);
}

TEST_F(BabyGameTest, FourLumpsOnTheVillainEndTheGame) {
  Villain v = villain();
  setSide("Left");
  v.view->ShowVillain({0, 8});
  dispatch(BabyGameStarted);
  runFor(2);
  for (int i = 0; i < 4; ++i) {
    // The point is worked out anew for each press, so it follows the villain if it has moved or
    // turned.
    pressAt(v.object->transform().transformPoint(opponents_test::kHitBoxCentre));
    runFor(0.3);
  }
  // A lump leaves the hand 0.5 s after its press, so the last one needs this time to be thrown and
  // to land.
  runFor(1);
  EXPECT_EQ(count(BabyGameended), 1);
  EXPECT_EQ(v.view->_live, 4);
}

TEST(SleepingBaby, WakesForTheVillainAndSleepsWhenTheBabyGoesOrTheVillainEscapes) {
  // The sleeping baby has its own small world: it needs only the dispatcher.
  struct Fixture : OpponentsFixture {
    // The fixture is a plain local object here, and googletest's Test cannot be created without a
    // TestBody; this one is never run.
    void TestBody() override {}
  } f;
  engine::GameObject& o = f.world.createObject("SleepingBaby");
  engine::GameObject& z = f.world.createObject("Z", &o);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->addState("Sleeping").length = 1;
  controller->addState("Waving").length = 1;
  controller->finish();
  auto& animator = o.addComponent<engine::Animator>(controller);
  auto& view = o.addComponent<game::SleepingBabyView>();
  view.animator = &animator;
  view.sleepParticles = &z;
  f.frame();
  // Asleep means three things at once: the Z is shown, the animation is "Sleeping" and the baby is
  // turned to 180 degrees.
  auto asleep = [&] {
    return z.activeSelf() && animator.isInState("Sleeping") && o.getComponent<game::VerticalTurn>()->angle() == 180;
  };
  EXPECT_TRUE(asleep());
  f.dispatch(TriggerVillain, engine::Vec2{0, 5});
  EXPECT_FALSE(z.activeSelf());
  EXPECT_TRUE(animator.isInState("Waving"));
  EXPECT_FLOAT_EQ(o.getComponent<game::VerticalTurn>()->angle(), 0);
  for (const char* sleep : {BabyGameStarted, BabyGamePaused}) {
    // Woken again before each event, so that falling asleep is the work of that event.
    f.dispatch(TriggerVillain, engine::Vec2{0, 5});
    f.dispatch(sleep);
    EXPECT_TRUE(asleep()) << sleep;
  }
}

TEST(TriggerBabyButton, PulsesRedWhileShownAndStopsOnlyItsOwnPulse) {
  struct Fixture : OpponentsFixture {
    void TestBody() override {}
  } f;
  engine::GameObject& o = f.world.createObject("Shine");
  auto& image = o.addComponent<engine::UiImage>();
  o.addComponent<game::TriggerBabyButton>();
  engine::GameObject& other = f.world.createObject("Other");
  // A move of 5 s on the same tween engine; it is still under way when the button is hidden after
  // 2.5 s, so it shows whether hiding stops more than the pulse.
  f.tweensB.moveX(other.transform(), 10, 5);
  f.runFor(1);
  EXPECT_NEAR(image.color.g, 0, 0.05f) << "red after 1 s";
  EXPECT_FLOAT_EQ(image.color.r, 1);
  f.runFor(1);
  EXPECT_NEAR(image.color.g, 1, 0.05f) << "white again after 2 s";
  f.runFor(0.5);
  o.setActive(false);
  EXPECT_EQ(image.color, engine::Color::white());
  EXPECT_TRUE(f.tweensB.isTweening(other)) << "the rest of the game goes on moving";
  // One more second, in which a pulse left running would colour the image again.
  f.runFor(1);
  EXPECT_EQ(image.color, engine::Color::white());
}

// Calm mode shows the button at a steady pink, halfway between the pulse's ends, and leaves it
// white when hidden.
TEST(TriggerBabyButton, HoldsASteadyPinkInCalmMode) {
  struct Fixture : OpponentsFixture {
    void TestBody() override {}
  } f;
  game::DeviceSettings::Of(f.world).setCalmMode(true);
  engine::GameObject& o = f.world.createObject("Shine");
  auto& image = o.addComponent<engine::UiImage>();
  o.addComponent<game::TriggerBabyButton>();
  for (int halfSeconds = 1; halfSeconds <= 4; ++halfSeconds) {  // where the pulse would be red, then white
    f.runFor(0.5);
    EXPECT_FLOAT_EQ(image.color.r, 1) << halfSeconds;
    EXPECT_NEAR(image.color.g, 0.5f, 0.01f) << halfSeconds;
  }
  o.setActive(false);
  EXPECT_EQ(image.color, engine::Color::white());
}

TEST(Fly, AboutHalfSurviveAndTheRestBuzzAboutWhereTheyStarted) {
  struct Fixture : OpponentsFixture {
    void TestBody() override {}
  } f;
  std::vector<engine::Ref<engine::GameObject>> flies;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& o = f.world.createObject("Fly");
    o.transform().setPosition({10, 10, 0});
    o.addComponent<game::Fly>();
    flies.emplace_back(&o);
  }
  f.frames(2);
  int alive = 0;
  for (auto& fly : flies) alive += bool(fly);
  // With an even chance for each of 200 flies, about 100 live, with a standard deviation of about
  // 7. The limits lie 30 away, over four deviations, so chance alone hardly ever fails this.
  EXPECT_GT(alive, 70);
  EXPECT_LT(alive, 130);
  f.runFor(5);
  for (auto& fly : flies) {
    if (!fly) continue;
    const engine::Vec3 p = fly->transform().position();
    // A fly may drift 2 units sideways and 1 up or down from its start at (10, 10); the extra 0.01
    // is for rounding.
    EXPECT_LE(std::fabs(p.x - 10), 2.01f);
    EXPECT_LE(std::fabs(p.y - 10), 1.01f);
  }
}

}  // namespace
