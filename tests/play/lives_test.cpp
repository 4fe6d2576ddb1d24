/*
 * Checks how falling bricks use up lives and how the hearts panel shows it. Most LivesTest cases
 * send DEDUCT_LIFE by hand and follow it to the life count in the model, the hearts and, at zero,
 * GAME_OVER and the count of finished runs. The fall zone cases start one step earlier, with
 * spawned bricks that enter the zone and cause that event. Panel, lives and extra-life state are
 * set up first, and a frame is run before the first event.
 */
#include "engine/audio/audio_source.hpp"
#include "locale/language.hpp"
#include "play/lives_view.hpp"

#include <gtest/gtest.h>

#include "data/storage_service.hpp"
#include "engine/app/platform.hpp"
#include "engine/storage/data_folder.hpp"
#include "play/lives_animation.hpp"
#include "support/play_fixture.hpp"

using namespace play_test;

namespace {

struct LivesTest : PlayFixture {
  game::LivesView* lives = nullptr;
  std::vector<game::Heart*> hearts;

  /// A hearts panel of `slots` hearts (the last for the extra life).
  void panel(int slots) {
    auto& o = world.createObject("Lives");
    for (int i = 0; i < slots; ++i) {
      auto& h = world.createObject("heart", &o);
      auto& heart = h.addComponent<game::Heart>();
      heart.activeHeart = world.createObject("full", &h);
      heart.inactiveHeart = world.createObject("empty", &h);
      hearts.push_back(&heart);
    }
    lives = &o.addComponent<game::LivesView>();
    for (auto* h : hearts) lives->hearts.emplace_back(h);
  }
  // One letter per slot in panel order, so "oo.o" is a four-slot panel whose third heart is empty.
  std::string shown() const {
    std::string s;
    for (auto* h : hearts) s += h->active() ? 'o' : '.';
    return s;
  }
};

TEST_F(LivesTest, EachFallEmptiesAHeartAndTheLastEndsTheRun) {
  panel(4);
  frames(1);
  // Hearts empty from the third slot back to the first. The fourth belongs to the extra life and
  // stays full even at zero lives; LivesAnimation keeps that slot hidden when there is no extra
  // life.
  const std::vector<std::string> expected = {"oo.o", "o..o", "...o"};
  for (const std::string& e : expected) {
    dispatch(game::EventTypes::DEDUCT_LIFE);
    EXPECT_EQ(shown(), e);
  }
  EXPECT_EQ(model.currentLives, 0);
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_EQ(user.sessions, 1);
}

// A profile whose finished runs are at the largest count keeps that count, in memory and in the
// saved file, instead of wrapping to a negative number.
TEST_F(LivesTest, FinishedRunsStopAtTheLargestCount) {
  panel(2);
  model.currentLives = 1;
  user.sessions = 2147483647;
  frames(1);
  dispatch(game::EventTypes::DEDUCT_LIFE);
  // An unfinished run would leave the count unchanged anyway, so the checks below mean something
  // only once GAME_OVER has been seen.
  ASSERT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_EQ(user.sessions, 2147483647);
  const auto saved = game::StorageService::FromJson(world.dataFolder().readText("user.json").value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->sessions, 2147483647);
}

TEST_F(LivesTest, WaitingExtraLifeIsGivenBackAtTheFirstFall) {
  panel(4);
  user.haveExtraLive = true;
  frames(1);
  // The first fall uses up the extra life: the count stays at 3 and slot four empties. It then
  // takes three more falls, four in all, to end the run.
  dispatch(game::EventTypes::DEDUCT_LIFE);
  EXPECT_EQ(model.currentLives, 3);
  EXPECT_EQ(shown(), "ooo.");
  for (int i = 0; i < 3; ++i) dispatch(game::EventTypes::DEDUCT_LIFE);
  EXPECT_EQ(shown(), "....");
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_FALSE(user.haveExtraLive);
}

TEST_F(LivesTest, OneLifeWithAWaitingExtraLifeEndsAtTheFirstFall) {
  panel(2);
  model.currentLives = 1;
  user.haveExtraLive = true;
  world.prefs().setInt("HaveExtraLive", 1);
  frames(1);
  dispatch(game::EventTypes::DEDUCT_LIFE);
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_EQ(model.currentLives, 0);
  EXPECT_FALSE(user.haveExtraLive);
  // Here the extra life does not save the run, yet it is still cleared, in the profile and in the
  // preferences. The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(world.prefs().getInt("HaveExtraLive", -1), 0);
  EXPECT_FALSE(lives->canGainLive);
}

TEST_F(LivesTest, ReloadAndHomeRefillEveryHeart) {
  panel(4);
  frames(1);
  dispatch(game::EventTypes::DEDUCT_LIFE);
  dispatch(game::EventTypes::DEDUCT_LIFE);
  for (const char* e : {game::EventTypes::RELOAD_SCENE, game::EventTypes::Home}) {
    // The first pass reaches the third fall, so RELOAD_SCENE has to refill a panel that reads
    // "...o"; the Home pass starts from the refilled panel.
    dispatch(game::EventTypes::DEDUCT_LIFE);
    dispatch(e);
    EXPECT_EQ(shown(), "oooo") << e;
  }
}

TEST_F(LivesTest, KeyAEndsTheRunAtOnceOnlyInDevelopmentMode) {
  panel(4);
  frames(1);
  auto pressA = [&] {
    input.feed(engine::KeyDown{engine::Key::A});
    frames(1);
    input.feed(engine::KeyUp{engine::Key::A});
    frames(1);
  };
  pressA();  // no platform service: no development mode
  auto& platform = world.addService(std::make_unique<engine::Platform>("en"));
  pressA();  // the default
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 0);
  platform.setDevelopmentMode(true);
  for (int i = 0; i < 3; ++i) pressA();  // during one game-over zoom: one finished run
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_EQ(model.currentLives, 3);
}

TEST_F(LivesTest, AnimationStepsTheSlotsInAndHidesTheExtraSlotWithoutAnExtraLife) {
  for (int extra : {0, 1}) {
    SCOPED_TRACE(extra);
    world.prefs().setInt("HaveExtraLive", extra);
    auto& o = world.createObject("HeartsPanel");
    o.setActive(false);
    std::vector<engine::GameObject*> slots;
    for (int i = 0; i < 4; ++i) {
      slots.push_back(&world.createObject("slot", &o));
      slots.back()->setActive(false);
    }
    auto& anim = o.addComponent<game::LivesAnimation>();
    for (auto* s : slots) anim.hearts.emplace_back(s);
    // Switching the panel on starts the animation, so the preference and the slot list must be
    // ready by now. The checks fall at 0.1 s and, 60 frames later, at 1.1 s.
    o.setActive(true);
    frames(6);  // 0.1 s: nothing yet
    EXPECT_FALSE(slots[0]->activeSelf());
    frames(60);
    EXPECT_TRUE(slots[0]->activeSelf() && slots[1]->activeSelf() && slots[2]->activeSelf());
    EXPECT_EQ(slots[3]->activeSelf(), extra == 1);
    o.setActive(false);
    EXPECT_FALSE(slots[0]->activeSelf());
    world.destroyNow(o);
  }
}

using FallZoneTest = PlayFixture;

TEST_F(FallZoneTest, TwoBricksInOneStepCostTwoLives) {
  fallZone();
  frames(1);
  spawn("brick_red", {-3, -10});
  spawn("brick_blue", {3, -10});
  frames(2);
  EXPECT_EQ(count(game::EventTypes::DEDUCT_LIFE), 2);
  EXPECT_EQ(model.currentLives, 1);
}

TEST_F(FallZoneTest, NothingCostsALifeAfterGameOver) {
  fallZone();
  model.currentLives = 1;
  frames(1);
  spawn("brick_red", {0, -10});
  frames(2);
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  spawn("brick_blue", {0, -10});
  spawn("brick_red", {4, -10});
  frames(2);
  // All three bricks still report a fall, but the last two change nothing: lives stay at 0 instead
  // of going to -2, and the run is counted once.
  EXPECT_EQ(count(game::EventTypes::DEDUCT_LIFE), 3);
  EXPECT_EQ(count(game::EventTypes::GAME_OVER), 1);
  EXPECT_EQ(model.currentLives, 0);
  EXPECT_EQ(user.sessions, 1);
}

TEST_F(FallZoneTest, BricksThatEnterAreDestroyedOtherObjectsLeavingAreCleared) {
  fallZone({0, -12}, {20, 4});
  frames(1);
  game::Brick& b = spawn("brick_red", {0, -12});
  engine::Ref<engine::GameObject> brick = &b.gameObject();
  auto& stray = world.createObject("stray");
  stray.transform().setPosition({0, -12, 0});
  stray.addComponent<engine::CircleCollider2D>(0.3f);
  stray.addComponent<engine::Rigidbody2D>();
  engine::Ref<engine::GameObject> strayRef = &stray;
  frames(2);
  EXPECT_FALSE(brick);
  frames(60);  // the stray object falls out of the zone
  EXPECT_FALSE(strayRef);
}

TEST_F(FallZoneTest, GermanVoiceLinesNeverRepeatBackToBack) {
  game::Language::Of(world).SetCurrent("de");
  auto& zone = fallZone();
  auto& voice = world.createObject("voice").addComponent<engine::AudioSource>();
  zone.brickFailVoiceSource = voice;
  zone.brickFailVo = {nullptr, nullptr, nullptr};
  frames(1);
  int last = -1;
  for (int i = 0; i < 20; ++i) {
    zone.PlayFallSound();
    EXPECT_NE(zone.lastVoIndex, last);
    last = zone.lastVoIndex;
  }
  // With one clip there is no other to pick, so the rule gives way and index 0 repeats.
  zone.brickFailVo.resize(1);
  for (int i = 0; i < 3; ++i) {
    zone.PlayFallSound();
    EXPECT_EQ(zone.lastVoIndex, 0);
  }
  game::Language::Of(world).SetCurrent("en");
}

}  // namespace
