// The screens after a run in the real game scene: the game-over screen (count-up, best kept,
// cheering child, back key), the lottery (payout saved before the card shows, the rub that
// uncovers it, the buttons), the first lottery's finger hint, and the rewards tower.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "app/layers.hpp"
#include "app/scene_names.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/input/input_event.hpp"
#include "engine/render/button.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/label.hpp"
#include "rewards/lottery_view.hpp"
#include "rewards/particle_pool.hpp"
#include "rewards/reward_tower.hpp"
#include "support/game_harness.hpp"
#include "templates/bricks.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;
using nlohmann::json;

/// A profile past the tutorial; `bricks` are owned.
std::string veteranProfile(const std::vector<std::string>& bricks, bool firstLottery = false) {
  // nlohmann::json turns a braced list into an object only if each element is a pair that starts
  // with a string, so the outer list becomes an object while {"HEAVY", "ICE", ...} stays an array.
  // `firstLottery` is the one first-time flag a caller can leave on; the finger hint depends on
  // it.
  json j = {{"currentHighscore", 0},
            {"prevOldHighscore", 0},
            {"language", "en"},
            {"unlockedIntroIds", {"HEAVY", "ICE", "STICKY", "STINKY"}},
            {"availableBricks", bricks},
            {"soundIsOn", true},
            {"isFirstSessionGamePlay", false},
            {"isFirstSessionLottery", firstLottery},
            {"isFirstSessionRhino", false},
            {"isTutorialRhinoButton", false},
            {"isTutorialVillain", false},
            {"isFirstTip", false},
            {"isSecondip", false},
            {"haveExtraLive", false},
            {"sessions", 3},
            {"gameStarts", 3},
            {"winningBrickId", ""}};
  return j.dump();
}

// A test has to call boot() before any other helper, since they all go through `h`. The usual path
// is then endRun() to open the game-over screen and "NextButton" to go on to the lottery.
class ResultsTest : public ::testing::Test {
 protected:
  // Starts a new game and stops at the start menu. It can be called several times in one test,
  // each call replacing the harness, which is how the tests below try several seeds or profiles.
  void boot(const std::string& profile = "", uint64_t seed = 1) {
    // The harness is created without booting so that the profile can be put in place before the
    // game starts.
    h = std::make_unique<test::GameHarness>(test::HarnessOptions{.seed = seed, .boot = false});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before boot() below. An empty string writes no file.
    if (!profile.empty()) std::ofstream(h->profilePath()) << profile;
    h->boot();
    h->frames(3);
    press("SkipButton");
    ASSERT_TRUE(h->runUntil([&] { return !h->loaded(names::Intro); }, 2));
    h->seconds(1.5);
  }

  // Clicks a named button where it currently is on screen, with press and release fed before the
  // same frame. A failed ASSERT here leaves only this helper: the failure is recorded, but the
  // calling test carries on.
  void press(const std::string& name) {
    const auto at = h->app().locate(name);
    ASSERT_TRUE(at) << name << " is not on screen";
    h->app().feed(engine::mouseDown(*at));
    h->app().feed(engine::mouseUp(*at));
    h->frames(1);
  }

  /// Starts a run and ends it at once with the given height and best (as the run would have
  /// raised it), then opens the game-over screen as the camera's zoom does.
  void endRun(int height, int best, int storedBest) {
    press("PlayButton");
    // The run has to be started before the values below are set, and they have to be in place
    // before the event that opens the screen. With best 7 and stored best 3, for example, the run
    // counts as a new best.
    ASSERT_TRUE(h->runUntil([&] { return h->count(events::START_GAME) >= 1; }, 5));
    auto& model = game::Singleton::Of(h->world()).Get<game::GameModel>();
    auto& user = game::Singleton::Of(h->world()).Get<game::UserState>();
    model.currentHight = height;
    user.prevOldHighscore = storedBest;
    user.currentHighscore = best;
    h->dispatch(events::GAMEOVER_ANIMATION_FINISHED);
  }

  // Parses the saved text afresh on each call, so two results can be compared as snapshots of
  // before and after.
  json profile() { return json::parse(h->profileText()); }
  engine::GameObject* find(const char* name) { return h->world().find(name); }
  game::LotteryView* lottery() {
    auto all = h->world().findAll<game::LotteryView>();
    return all.empty() ? nullptr : all.front();
  }

  /// Rubs the ticket's window in a zigzag until the result shows; false after `seconds`.
  bool rubToTheEnd(double seconds) {
    // The strokes reach 175 to each side of this point and 120 up and down, so the finger covers x
    // 185 to 535 and y 490 to 730.
    const engine::Vec2 centre{360, 610};
    h->app().feed(engine::fingerDown(0, centre));
    double t = 0;
    // The condition does the rubbing: each time it is evaluated it moves the finger on by a
    // sixtieth of a second, then looks for the result. The sideways swing (4.8) is about three
    // times as fast as the vertical one (1.5), which spreads the strokes over the window instead
    // of repeating one line.
    const bool done = h->runUntil(
        [&] {
          t += 1.0 / 60;
          const engine::Vec2 at{centre.x + 175 * float(std::sin(t * 4.8)), centre.y + 120 * float(std::sin(t * 1.5))};
          h->app().feed(engine::fingerMove(0, at));
          return find("WinLoseText") != nullptr;
        },
        seconds);
    // The finger is lifted even when time ran out, so no touch is left behind for the steps that
    // follow.
    h->app().feed(engine::fingerUp(0, centre));
    return done;
  }

  std::unique_ptr<test::GameHarness> h;
};

TEST_F(ResultsTest, GameOverCountsUpInTriangularStepsAndKeepsTheBestAtOnce) {
  boot(veteranProfile({"brick_red"}));
  endRun(7, 7, 3);
  EXPECT_EQ(profile()["prevOldHighscore"], 7);  // saved as the screen opens, before any button
  auto* score = find("GameOverScore")->getComponent<engine::Label>();
  ASSERT_NE(score, nullptr);
  std::vector<std::string> shown;
  // Samples the label once per frame and keeps a text only when it differs from the last, which
  // leaves the sequence of shown values whatever the time between them.
  for (int i = 0; i < 150; ++i) {
    if (shown.empty() || shown.back() != score->text) shown.push_back(score->text);
    h->frames(1);
  }
  // The steps grow by one each time: 0, then +1 is 1, +2 is 3, +3 is 6. The next, +4, would give
  // 10, so the count stops at the score, 7. The leading empty text is the label before counting
  // starts.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "0", "1", "3", "6", "7"}));
  EXPECT_EQ(find("GameOverBest")->getComponent<engine::Label>()->text, "7");
  const bool boy = find("GameOver_boy") != nullptr, girl = find("GameOver_girl") != nullptr;
  EXPECT_NE(boy, girl) << "exactly one child cheers";

  // Order of the screen's events: opened, the child called, then the lottery.
  press("NextButton");
  const auto names = h->names();
  // Gives the position of the first such event, or the length of the list if it never came. A
  // missing EnableGameOverCharacter therefore fails the second comparison below, and SHOW_LOTTERY
  // is known to be present from the count check.
  const auto at = [&](const char* e) { return std::find(names.begin(), names.end(), e) - names.begin(); };
  ASSERT_EQ(h->count(events::SHOW_LOTTERY), 1);
  EXPECT_LT(at(events::GAMEOVER_ANIMATION_FINISHED), at(events::EnableGameOverCharacter));
  EXPECT_LT(at(events::EnableGameOverCharacter), at(events::SHOW_LOTTERY));
  EXPECT_EQ(find("GameOver"), nullptr);
  EXPECT_EQ(find("GameOver_boy"), nullptr);
  EXPECT_EQ(find("GameOver_girl"), nullptr);
}

TEST_F(ResultsTest, TheBackKeyHeldOnTheGameOverScreenGoesHomeOnce) {
  boot(veteranProfile({"brick_red"}));
  endRun(4, 4, 4);
  h->seconds(0.5);
  h->app().feed(engine::KeyDown{engine::Key::Escape});
  // The key stays down over many frames, yet the whole hold must count as one press: one Home, and
  // no second reaction from whatever shows next.
  h->seconds(0.5);
  h->app().feed(engine::KeyUp{engine::Key::Escape});
  h->frames(2);
  EXPECT_EQ(h->count(events::Home), 1);
  EXPECT_EQ(h->count(events::SHOW_LOTTERY), 0);
  EXPECT_EQ(find("GameOver"), nullptr);
}

TEST_F(ResultsTest, AWinIsSavedBeforeTheCardIsRubbedAndRevealedWhenItIsUncovered) {
  boot(veteranProfile({"brick_red", "brick_blue", "brick_yellow", "brick_green", "brick_orange"}));
  endRun(12, 12, 5);  // a new best: the ticket always wins
  h->seconds(2.6);
  press("NextButton");
  ASSERT_EQ(h->count(events::SHOW_LOTTERY), 1);
  // Read before any rubbing, so the prize found here was stored when the lottery opened.
  const json saved = profile();
  // The profile started with five bricks and no extra life, so a sixth brick means a brick was
  // won. Comparing the two flags for inequality demands exactly one prize.
  const bool brick = saved["availableBricks"].size() == 6, life = saved["haveExtraLive"] == true;
  EXPECT_NE(brick, life) << "a win pays one prize";
  if (brick) {
    // A won brick is appended, so the last id in the list is the new one and has to match
    // winningBrickId.
    const std::string id = saved["availableBricks"].back();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(saved["winningBrickId"], id);
    game::LotteryView* view = lottery();
    ASSERT_TRUE(view && view->brickGO);
    EXPECT_NE(view->brickGO->getComponent<game::RewardTower>(), nullptr) << "the prize is a display brick";
    engine::GameObject* rope = view->brickGO->findChild("rope");
    EXPECT_TRUE(!rope || !rope->activeInHierarchy());
  }
  EXPECT_EQ(find("WinLoseText"), nullptr);
  // Play again stays locked until the card is uncovered; it is pressed further down, once the
  // result has shown.
  EXPECT_FALSE(find("RestartButton")->getComponent<engine::Button>()->interactable);

  ASSERT_TRUE(rubToTheEnd(20));
  // The result may show only after at least 94 counts of damage to the cover.
  EXPECT_GE(game::ParticlePool::DamageCount(h->world()), 94);
  EXPECT_EQ(find("ScratchArea"), nullptr);
  h->seconds(1);  // play again is pressable 0.8 s after the reveal
  press("RestartButton");
  EXPECT_EQ(h->count(events::RELOAD_SCENE), 1);
  EXPECT_EQ(find("Lottery"), nullptr);
  EXPECT_EQ(game::Singleton::Of(h->world()).Get<game::GameModel>().currentHight, 0);
}

TEST_F(ResultsTest, ASecondFingerOnTheTicketRubsToo) {
  boot(veteranProfile({"brick_red"}));
  endRun(3, 3, 3);
  h->seconds(2.6);
  press("NextButton");
  h->seconds(0.5);
  // The first finger rests on the window's left end; the second rubs its right half.
  h->app().feed(engine::fingerDown(0, {200, 610}));
  h->seconds(1);
  // The baseline after a second of the first finger merely resting; only what is added beyond it
  // can be credited to the second finger.
  const int byTheFirst = game::ParticlePool::DamageCount(h->world());
  h->app().feed(engine::fingerDown(1, {450, 560}));
  for (int i = 0; i < 120; ++i) {
    // Moves between x 360 and 540 and y 510 and 710. That is well away from the first finger at x
    // 200, so the two cannot rub the same spot.
    h->app().feed(engine::fingerMove(1, {450 + 90 * float(std::sin(i * 0.3)), 610 + 100 * float(std::sin(i * 0.11))}));
    h->frames(1);
  }
  EXPECT_GT(game::ParticlePool::DamageCount(h->world()), byTheFirst + 10) << "the second finger's strokes count";
  int brushesOnTheRight = 0;  // the stage's middle is at x 0
  // Walks the active objects and counts brushes right of the middle. An inactive object ends its
  // branch, so brushes that are switched off, or sit below something switched off, are not
  // counted.
  std::function<void(engine::Transform&)> look = [&](engine::Transform& t) {
    if (!t.gameObject().activeSelf()) return;
    if (t.gameObject().tag() == game::kBrushTag && t.position().x > 0) ++brushesOnTheRight;
    for (engine::Transform* child : t.children()) look(*child);
  };
  for (int i = 0; i < h->world().scenes().sceneCount(); ++i)
    for (engine::GameObject* root : h->world().scenes().sceneAt(i).roots()) look(root->transform());
  // The first finger's brush lies left of the middle and is left out by the x test, so exactly one
  // remains.
  EXPECT_EQ(brushesOnTheRight, 1) << "a brush under the second finger";
  h->app().feed(engine::fingerUp(1, {450, 610}));
  h->app().feed(engine::fingerUp(0, {200, 610}));
  h->frames(1);
}

TEST_F(ResultsTest, HomeBeforeTheCardIsUncoveredKeepsThePrize) {
  boot(veteranProfile({"brick_red"}));
  // Height 9 against a stored best of 0 is a new best, so there is a prize to lose.
  endRun(9, 9, 0);
  h->seconds(2.6);
  press("NextButton");
  const json before = profile();
  press("HomeButton");
  EXPECT_EQ(h->count(events::Home), 1);
  // Compares the whole profile, not just the prize: going home with the card still covered may
  // neither take back nor pay out anything.
  EXPECT_EQ(profile(), before);
  EXPECT_TRUE(before["availableBricks"].size() == 2 || before["haveExtraLive"] == true);
}

TEST_F(ResultsTest, TheBackKeyHeldOnTheLotteryGoesHomeOnceAndAWaitingExtraLifeStays) {
  json profileWithLife = json::parse(veteranProfile({"brick_red"}));
  profileWithLife["haveExtraLive"] = true;
  boot(profileWithLife.dump());
  endRun(6, 6, 2);
  h->seconds(2.6);
  press("NextButton");
  h->app().feed(engine::KeyDown{engine::Key::Escape});
  h->seconds(0.5);
  h->app().feed(engine::KeyUp{engine::Key::Escape});
  h->frames(2);
  EXPECT_EQ(h->count(events::Home), 1);
  EXPECT_EQ(find("Lottery"), nullptr);
  // Holds for either prize: a won brick leaves the waiting life alone, and a won life finds the
  // flag already set.
  EXPECT_EQ(profile()["haveExtraLive"], true) << "a second extra life adds nothing and takes nothing";
}

// Once the lottery's "My bricks" is chosen the rewards scene comes: home or the back key while
// the click plays do not switch the lottery off under its way out.
TEST_F(ResultsTest, TheRewardsSceneComesFromTheLotteryWhateverIsPressedWhileTheClickPlays) {
  for (const std::string what : {"back key", "home"}) {
    SCOPED_TRACE(what);
    boot(veteranProfile({"brick_red"}));
    endRun(4, 4, 2);
    h->seconds(2.6);
    press("NextButton");
    ASSERT_NE(lottery(), nullptr);
    press("RewardsButton");
    if (what == "back key") {
      h->app().feed(engine::KeyDown{engine::Key::Escape});
      h->frames(1);
      // No frame is run after the release, so the check below still falls within the click.
      h->app().feed(engine::KeyUp{engine::Key::Escape});
    } else {
      press("HomeButton");
    }
    ASSERT_TRUE(h->loaded(names::Game)) << "the click is still playing";
    EXPECT_TRUE(h->runUntil([&] { return h->loaded(names::Rewards); }, 1));
    EXPECT_FALSE(h->loaded(names::Game));
  }
}

TEST_F(ResultsTest, WithEveryBrickOwnedABrickWinBecomesALossAndNoEmptyIdIsStored) {
  std::vector<std::string> all;
  boot();  // registers the templates, so their ids are known
  all = scenes::brickTemplateIds();
  // The seed decides which prize is drawn. Several are tried because a seed that draws the extra
  // life says nothing about the losing picture and is left at the `continue`.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    boot(veteranProfile(all), seed);
    endRun(10, 10, 0);
    h->seconds(2.6);
    press("NextButton");
    const json saved = profile();
    EXPECT_EQ(saved["availableBricks"].size(), all.size());
    // The empty string stands for "no brick won"; together with the unchanged list size it shows
    // that no id was added.
    EXPECT_EQ(saved["winningBrickId"], "");
    if (saved["haveExtraLive"] == true) continue;  // the extra life is still a prize
    ASSERT_TRUE(rubToTheEnd(20));
    EXPECT_NE(find("SmellyImage"), nullptr) << "the ticket shows the losing picture";
  }
}

// The prize shows its alert marker as its kind says: not for a stinky brick or the
// special-looking one.
TEST_F(ResultsTest, ThePrizeShowsItsAlertAsItsKindSays) {
  boot();  // registers the templates, so their ids are known
  const std::vector<std::string> all = scenes::brickTemplateIds();
  for (const auto& [id, alert] : {std::pair{"brick_stinky", false}, {"Bricks_Special", false}, {"brick_heavy", true}}) {
    const std::string prize = id;
    SCOPED_TRACE(prize);
    std::vector<std::string> owned;
    // The player owns everything except this one kind, so if a brick is won at all it must be this
    // one.
    std::copy_if(all.begin(), all.end(), std::back_inserter(owned),
                 [&](const std::string& kind) { return kind != prize; });
    bool shown = false;
    // Tries seeds until one pays out the brick rather than the extra life, and stops at the first
    // that does. If none of the six does, the check after the loop fails, so the marker test
    // cannot be skipped unnoticed.
    for (uint64_t seed = 1; seed <= 6 && !shown; ++seed) {
      boot(veteranProfile(owned), seed);
      endRun(10, 10, 0);
      h->seconds(2.6);
      press("NextButton");
      if (profile()["winningBrickId"] != prize) continue;  // the extra life this time
      game::LotteryView* view = lottery();
      ASSERT_TRUE(view && view->brickGO);
      engine::GameObject* marker = view->brickGO->findChild("alert");
      ASSERT_NE(marker, nullptr);
      EXPECT_EQ(marker->activeSelf(), alert);
      shown = true;
    }
    EXPECT_TRUE(shown) << "no seed won the brick";
  }
}

TEST_F(ResultsTest, TheFirstLotteryShowsTheFingerUntilTheFirstTouch) {
  boot(veteranProfile({"brick_red"}, true));
  endRun(3, 3, 0);
  h->seconds(2.6);
  press("NextButton");
  EXPECT_NE(find("FingerLottery"), nullptr);
  // The touch goes down and up at one point without rubbing: a mere tap has to remove the hint and
  // store that the first lottery is over.
  h->app().feed(engine::fingerDown(0, {360, 610}));
  h->frames(1);
  h->app().feed(engine::fingerUp(0, {360, 610}));
  h->frames(1);
  EXPECT_EQ(find("FingerLottery"), nullptr);
  EXPECT_EQ(profile()["isFirstSessionLottery"], false);
}

TEST_F(ResultsTest, ALockedBrickIsDarkFromTheTowersFirstFrame) {
  // A brick with faces carries a copy of its picture as the mask that clips them; drawn as a
  // picture, that copy shows the brick in full colour over its darkened body.
  boot(veteranProfile({"brick_red"}));
  press("RewardsButton");
  int checked = 0;
  // Steps one frame at a time and stops at the first in which a locked brick with a mask exists,
  // because a later frame could hide a mask that was drawn wrongly at the start. The limit is 240
  // frames.
  for (int frame = 0; frame < 4 * 60 && checked == 0; ++frame) {
    h->frames(1);
    for (game::RewardTower* brick : h->world().findAll<game::RewardTower>()) {
      if (!brick->gameObject().findChild("Lock")) continue;
      engine::GameObject* mask = brick->gameObject().findChild("mask");
      if (!mask) continue;
      // Looks at each renderer on the mask object, since a single one drawing normally would be
      // enough to show the picture.
      for (engine::Renderer* r : mask->getComponents<engine::Renderer>())
        EXPECT_EQ(r->stencil, engine::StencilMode::WriteMask) << brick->gameObject().name() << " at its first frame";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0) << "no locked brick with a mask";
}

TEST_F(ResultsTest, TheRewardsTowerLocksWhatIsNotOwnedScrollsWithinItsLimitsAndLeavesOnce) {
  boot(veteranProfile({"brick_red", "brick_blue"}));
  press("RewardsButton");
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Rewards); }, 3));
  h->frames(2);
  int covered = 0, open = 0;
  for (game::RewardTower* brick : h->world().findAll<game::RewardTower>()) {
    const bool locked = brick->gameObject().findChild("Lock") != nullptr;
    const std::string& id = brick->gameObject().name();
    // Locked must be true exactly when the brick is not one of the two in the profile, so this
    // catches both a missing lock and a wrong one.
    EXPECT_EQ(locked, id != "brick_red" && id != "brick_blue") << id;
    (locked ? covered : open)++;
  }
  EXPECT_EQ(open, 2);
  EXPECT_GT(covered, 8);

  engine::Camera* cam = find("RewardCamera")->getComponent<engine::Camera>();
  // A tap on a locked brick still makes it play.
  game::RewardTower* locked = nullptr;
  // Picks a brick that is locked, has an animation to check and lies inside the camera's view, as
  // a touch could not land on one outside it. With several candidates the last one wins.
  for (game::RewardTower* brick : h->world().findAll<game::RewardTower>())
    if (brick->gameObject().findChild("Lock") && !brick->skeletonAnimations.empty() &&
        cam->worldView().contains({brick->transform().position().x, brick->transform().position().y}))
      locked = brick;
  ASSERT_NE(locked, nullptr);
  // Touches are given in screen coordinates, so the brick's world position has to be converted
  // first.
  const engine::Vec3 p = cam->worldToScreenPoint(locked->transform().position());
  h->app().feed(engine::fingerDown(0, {p.x, p.y}));
  h->frames(1);
  h->app().feed(engine::fingerUp(0, {p.x, p.y}));
  h->frames(1);
  EXPECT_EQ(locked->skeletonAnimations.front()->currentAnimation(), "special");

  // The content follows the finger: dragging up shows lower bricks, down higher ones, each
  // only to its end.
  auto drag = [&](float from, float to) {
    // Six strokes of 1080 each, fed in steps of 54, make 6480 in one direction. That is meant to
    // push past the end, so the camera's position afterwards is the limit itself.
    for (int n = 0; n < 6; ++n) {
      h->app().feed(engine::fingerDown(0, {360, from}));
      h->frames(1);
      for (int i = 1; i <= 20; ++i) {
        h->app().feed(engine::fingerMove(0, {360, from + (to - from) * float(i) / 20}));
        h->frames(1);
      }
      h->app().feed(engine::fingerUp(0, {360, to}));
      h->frames(1);
    }
  };
  drag(1180, 100);
  // Screen y grows downwards, so going from 1180 to 100 is a drag up and ends at the lowest camera
  // position; the reverse drag ends at the highest, 104.
  EXPECT_FLOAT_EQ(cam->transform().position().y, 2.88f);
  drag(100, 1180);
  EXPECT_FLOAT_EQ(cam->transform().position().y, 104.0f);

  h->app().feed(engine::KeyDown{engine::Key::Escape});
  // The key is held across the scene change, and the game scene must still be there after the
  // release: the same press may not act a second time.
  h->seconds(1);
  h->app().feed(engine::KeyUp{engine::Key::Escape});
  ASSERT_TRUE(h->runUntil([&] { return !h->loaded(names::Rewards); }, 3));
  h->frames(3);
  EXPECT_TRUE(h->loaded(names::Game));
  EXPECT_EQ(h->world().findAll<game::RewardTower>().size(), 0u);
}

}  // namespace
