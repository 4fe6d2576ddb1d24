/*
 * Plays through the villain's whole visit: coming in beside the tower, rising, throwing weapons,
 * being hit, and leaving either beaten or off the screen. The helper class keeps one villain and
 * brings it in, hits it and lists its flying weapons. Tests call the view directly or dispatch
 * game events, let time run, and then read the view's fields and the count of events it sent. The
 * side has to be set before the villain is called, because it is placed during that call.
 */
#include "opponents/villain_view.hpp"

#include <gtest/gtest.h>

#include "data/storage_service.hpp"
#include "opponents/evil_controller_view.hpp"
#include "opponents/vertical_turn.hpp"
#include "opponents_fixture.hpp"

namespace {

using namespace game::EventTypes;
using opponents_test::OpponentsFixture;

constexpr float kRiseTo = 9;  // the height a stinky brick asks for

class VillainTest : public OpponentsFixture {
 protected:
  Villain v = villain();

  /// Calls the villain and lets it finish its rise.
  void comeIn(const char* side = "Left") {
    setSide(side);
    // The extra 0.05 s is about three frames, enough for the rise to end and the states that
    // follow it to settle.
    v.view->ShowVillain({0, kRiseTo});
    runFor(game::VillainView::kRiseSeconds + 0.05);
  }
  void hit(int times) {
    for (int i = 0; i < times; ++i) {
      // Each lump gets 0.4 s to itself, so the hits are counted one after another.
      lumpAt(v);
      runFor(0.4);
    }
  }
  // A weapon marked for destruction can still hang under its parent until the frame ends, so such
  // objects are left out and the list shows a vanished weapon as gone at once.
  std::vector<engine::GameObject*> weaponsInFlight() const {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : v.weapons->transform().children())
      if (t->gameObject().alive() && !t->gameObject().destroyScheduled()) out.push_back(&t->gameObject());
    return out;
  }
};

TEST_F(VillainTest, WaitsHiddenThenComesInBesideTheTowerAndRises) {
  EXPECT_FALSE(v.object->activeSelf());
  setTowerBounds(-1.5f, 2);
  struct Case {
    const char* side;
    float x;
    // The villain stands 6 units outside the tower's edge: 2 + 6 = 8 on the right, -1.5 - 6 = -7.5
    // on the left. An empty side counts as left.
    float turn;
  } cases[] = {{"Right", 2 + 6, 180}, {"Left", -1.5f - 6, 0}, {"", -1.5f - 6, 0}};
  for (const Case& c : cases) {
    setSide(c.side);
    // The x of 123 is there to be ignored; only the height of the asked position is used.
    v.view->ShowVillain({123, kRiseTo});
    frame();
    const engine::Vec3 p = v.object->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.x) << c.side;
    EXPECT_LT(p.y, 0) << "comes in from below the view";
    EXPECT_FLOAT_EQ(v.object->getComponent<game::VerticalTurn>()->angle(), c.turn) << c.side;
    runFor(game::VillainView::kRiseSeconds);
    EXPECT_NEAR(v.object->transform().position().y, kRiseTo, 1e-3) << c.side;
    EXPECT_TRUE(v.view->_isVisibleInScreen) << c.side;
    EXPECT_TRUE(v.view->animator->isInState(game::VillainView::kThrowState)) << c.side;
    frame();
    EXPECT_TRUE(v.object->getComponent<game::VillainMotion>()->isActiveAndEnabled()) << "hovers" << c.side;
    // Puts the villain away so that the next side starts from a fresh entry.
    v.view->DisableVillain();
  }
}

TEST_F(VillainTest, ItRisesNoLowerThanItsLowestHeight) {
  v.view->lowestRiseY = 3;
  // The height reached is the larger of the two: -1.2 gives 3, 3 gives 3 and 9 gives 9.
  for (const float asked : {-1.2f, 3.0f, kRiseTo}) {
    SCOPED_TRACE(asked);
    v.view->ShowVillain({0, asked});
    runFor(game::VillainView::kRiseSeconds);
    EXPECT_NEAR(v.object->transform().position().y, std::max(asked, 3.0f), 1e-3);
    v.view->DisableVillain();
  }
}

TEST_F(VillainTest, TheFourthHitDefeatsAndTheCountStartsAgainAtEachAppearance) {
  comeIn();
  hit(3);
  // _live counts the hits taken, upwards from 0, rather than the lives left.
  EXPECT_EQ(v.view->_live, 3);
  EXPECT_EQ(count(BabyGameended), 0) << "three hits are not enough";
  EXPECT_FALSE(v.view->_isLosing);
  hit(1);
  EXPECT_EQ(count(BabyGameended), 1);
  EXPECT_TRUE(v.view->_isLosing);
  hit(1);  // a lump still in flight lands on the leaving villain
  EXPECT_EQ(count(BabyGameended), 1) << "beaten once";

  runFor(game::VillainView::kLeaveSeconds);
  EXPECT_FALSE(v.object->activeSelf()) << "gone after flying off";
  comeIn();
  EXPECT_EQ(v.view->_live, 0);
  // Three hits again stay without effect. Had the count been carried over, the first of them would
  // already have ended the game a second time.
  hit(3);
  EXPECT_EQ(count(BabyGameended), 1);
  hit(1);
  EXPECT_EQ(count(BabyGameended), 2);
}

TEST_F(VillainTest, EveryHitMakesItAngryAndOnlyMudCounts) {
  comeIn();
  engine::GameObject& stone = world.createObject("Stone");
  // Without gravity the stone stays in the hit box, so the test shows that a touch took place and
  // was not counted.
  stone.addComponent<engine::Rigidbody3D>(engine::Rigidbody3DDef{.useGravity = false});
  stone.addComponent<engine::SphereCollider3D>(0.3f);
  stone.transform().setPosition(v.object->transform().transformPoint(opponents_test::kHitBoxCentre));
  frames(3);
  EXPECT_EQ(v.view->_live, 0) << "not mud";
  lumpAt(v);
  runFor(0.3);
  EXPECT_EQ(v.view->_live, 1);
  const std::string_view state = v.view->animator->currentState();
  // One of two angry states is played, and the test accepts either.
  EXPECT_TRUE(state == "Angry1" || state == "Angry2") << state;
}

TEST_F(VillainTest, ASecondCallWhilePresentPlacesAndRaisesItAgain) {
  comeIn();
  hit(2);
  setSide("Right");
  setTowerBounds(0, 3);
  v.view->ShowVillain({0, kRiseTo + 4});
  // No frame has run since the call, so the count and the x of 3 + 6 = 9 must be set by the call
  // itself.
  EXPECT_EQ(v.view->_live, 0);
  EXPECT_FLOAT_EQ(v.object->transform().position().x, 9);
  EXPECT_FALSE(v.view->_isVisibleInScreen) << "no off-screen check while it comes in from below";
  runFor(game::VillainView::kRiseSeconds + 0.05);
  EXPECT_EQ(count(BabyGamePaused), 0);
  // The villain sways once it has risen, so its height is only checked to within 0.7.
  EXPECT_NEAR(v.object->transform().position().y, kRiseTo + 4, 0.7) << "hovers about its new height";
}

TEST_F(VillainTest, TheControllerDrawsSideAndCharacter) {
  Villain hummer = villain("mrHummer");
  engine::GameObject& o = world.createObject("EvilController");
  auto& controller = o.addComponent<game::EvilControllerView>();
  controller.worker = v.view;
  controller.mrHummer = hummer.view;
  frame();
  int right = 0, workers = 0;
  constexpr int kDraws = 400;
  // Both villains are put away after each draw, so each one starts with nobody on the scene and
  // the objects show who was drawn.
  for (int i = 0; i < kDraws; ++i) {
    dispatch(TriggerVillain, engine::Vec2{0, kRiseTo});
    // The side drawn is read back from the stored setting Direction, and the comparison adds 1 for
    // each right.
    right += world.prefs().getString("Direction") == "Right";
    workers += v.object->activeSelf() && !hummer.object->activeSelf();
    v.view->DisableVillain();
    hummer.view->DisableVillain();
  }
  EXPECT_EQ(right, 0) << "left while the villain tutorial is due";
  // Expects 240 of 400, give or take 40. The usual spread of such a count is about 10, so a fair
  // draw fails very rarely.
  EXPECT_NEAR(workers, kDraws * 0.6, kDraws * 0.1);

  user.isTutorialVillain = false;
  right = 0;
  for (int i = 0; i < kDraws; ++i) {
    // Here nobody is put away between draws, which is how both come to be present by the end.
    dispatch(TriggerVillain, engine::Vec2{0, kRiseTo});
    right += world.prefs().getString("Direction") == "Right";
  }
  EXPECT_NEAR(right, kDraws / 2, kDraws * 0.1);
  EXPECT_TRUE(v.object->activeSelf() && hummer.object->activeSelf()) << "the other one may come while one is there";
}

TEST_F(VillainTest, AGameOverDuringTheRiseStartsNoAttack) {
  for (const char* event : {GAME_OVER, RELOAD_SCENE, Home}) {
    setSide("Left");
    v.view->ShowVillain({0, kRiseTo});
    // Half a second in, the villain is still rising. The full rise time that follows the event
    // would let a rise that had not been cancelled finish and show itself.
    runFor(0.5);
    dispatch(event);
    EXPECT_FALSE(v.object->activeSelf()) << event;
    runFor(game::VillainView::kRiseSeconds);
    EXPECT_FALSE(v.view->_isVisibleInScreen) << event;
    EXPECT_FALSE(v.object->activeSelf()) << event;
  }
}

TEST_F(VillainTest, ThrowsAlongItsSideAndWeaponsVanishOnContactAndOnDefeat) {
  struct Case {
    const char* side;
    float sign;
  } cases[] = {{"Left", 1}, {"Right", -1}};
  v.view->animator->setEnabled(false);  // the weapons here are thrown by hand
  for (const Case& c : cases) {
    comeIn(c.side);
    v.view->InstantiateWeapon();
    auto flying = weaponsInFlight();
    ASSERT_EQ(flying.size(), 1u) << c.side;
    runFor(0.03);  // the force acts for one physics step (0.02 s, mass 1)
    const engine::Vec2 speed = flying[0]->getComponent<engine::Rigidbody2D>()->velocity();
    // 1000 × 0.02 s at mass 1 gives a speed of 20 and 500 gives 10. On the right both signs turn,
    // so the throw goes left and down.
    EXPECT_NEAR(speed.x, c.sign * 1000 * 0.02f, 0.5f) << c.side;
    EXPECT_NEAR(speed.y, c.sign * 500 * 0.02f, 0.5f) << c.side << ": right throws downwards";
    frames(3);
    // Only x is compared, since it stays the same once the push has ended.
    EXPECT_NEAR(flying[0]->getComponent<engine::Rigidbody2D>()->velocity().x, speed.x, 0.01f) << "no more push";
    v.view->DisableVillain();
    // Clears the weapon left from this side, because the next case expects to find exactly one.
    for (engine::GameObject* w : weaponsInFlight()) world.destroy(*w);
    frame();
  }

  comeIn();
  v.view->InstantiateWeapon();
  engine::GameObject* weapon = weaponsInFlight().at(0);
  const engine::Vec3 from = weapon->transform().position();
  engine::GameObject& hummerThing = world.createObject("HummerHammer");
  hummerThing.transform().setPosition(from + engine::Vec3{0.5f, 0, 0});
  hummerThing.addComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
  runFor(0.2);
  EXPECT_FALSE(weapon->destroyScheduled() || !weapon->alive()) << "bumps what has Hummer in its name and stays";
  engine::GameObject& brick = world.createObject("brick_red");
  // The brick is placed on the weapon's present position, not on its starting point, so that the
  // two touch.
  brick.transform().setPosition(weapon->transform().position());
  brick.addComponent<engine::BoxCollider2D>(engine::Vec2{2, 1});
  runFor(0.1);
  EXPECT_TRUE(weaponsInFlight().empty()) << "vanishes at its first other contact";

  v.view->InstantiateWeapon();
  v.view->InstantiateWeapon();
  ASSERT_EQ(weaponsInFlight().size(), 2u);
  hit(4);
  EXPECT_FALSE(v.weapons->activeSelf()) << "weapons in flight vanish at once";
  frame();
  EXPECT_TRUE(weaponsInFlight().empty());
  // The beaten villain is still on its way out here, so a throw that comes late must make nothing.
  v.view->InstantiateWeapon();
  EXPECT_TRUE(weaponsInFlight().empty()) << "nothing more while it flies off";
}

TEST_F(VillainTest, LeavingTheScreenUndefeatedPausesTheGameButADefeatedOneDoesNot) {
  comeIn();
  runFor(1);
  EXPECT_EQ(count(BabyGamePaused), 0);
  // The view moves far above the villain, which hovers at about 9, so it leaves the screen without
  // having moved there itself.
  camera->transform().setPosition({0, 60, -10});  // the tower has climbed on
  frames(2);
  EXPECT_EQ(count(BabyGamePaused), 1);
  EXPECT_FALSE(v.object->activeSelf());
  EXPECT_FALSE(v.view->_isVisibleInScreen);
  // The further second shows that the pause is sent on leaving and not again in each frame spent
  // outside.
  runFor(1);
  EXPECT_EQ(count(BabyGamePaused), 1) << "once";

  camera->transform().setPosition({0, 13, -10});
  comeIn();
  hit(4);
  runFor(0.3);  // flying off, high above the view now
  // Makes sure that the villain is still flying, so that the time that follows covers its exit
  // from the view.
  ASSERT_TRUE(v.object->activeSelf());
  runFor(2);
  EXPECT_EQ(count(BabyGamePaused), 1) << "a beaten villain leaving the screen is no escape";

  // Starting a new visit below the view must not be taken for leaving it.
  comeIn();
  EXPECT_EQ(count(BabyGamePaused), 1) << "and it comes back up from below without one";
  EXPECT_TRUE(v.object->activeSelf());
}

TEST_F(VillainTest, TheTutorialHandShowsWithTheBabyGameAndAPressOnTheVillainEndsTheTutorial) {
  comeIn();
  user.isTutorialVillain = false;
  dispatch(BabyGameStarted);
  EXPECT_FALSE(v.hand->activeSelf());

  user.isTutorialVillain = true;
  dispatch(BabyGameStarted);
  ASSERT_TRUE(v.hand->activeSelf());
  // A press that misses must leave both the hand and the tutorial flag as they are.
  pressAt({-20, 5, 0});  // beside it
  frames(2);
  EXPECT_TRUE(v.hand->activeSelf());
  EXPECT_TRUE(user.isTutorialVillain);

  // The hit box centre is local to the villain, which is hovering, so it is turned into a world
  // point at the moment of the press.
  pressAt(v.object->transform().transformPoint(opponents_test::kHitBoxCentre));
  frames(2);
  EXPECT_FALSE(v.hand->activeSelf());
  EXPECT_FALSE(user.isTutorialVillain);
  game::UserState saved;
  // Reads the state back from storage, since the flag in memory would not show that it was
  // written.
  ASSERT_TRUE(storage.Restore(storage.Load(), saved));
  EXPECT_FALSE(saved.isTutorialVillain) << "saved at once";
}

}  // namespace
