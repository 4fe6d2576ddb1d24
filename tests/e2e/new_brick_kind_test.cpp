// A brick kind added as data alone, in a copy of the shipped data: a bouncy brick announced by a
// card of its own, made of its template, its art and its texts, without a line of code. It plays
// in a run, stands in the rewards tower under a sky tall enough, and passes the data check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "bot/play_bot.hpp"
#include "engine/input/input_event.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "play/brick.hpp"
#include "rewards/reward_tower.hpp"
#include "rewards/rewards_tower_view.hpp"
#include "support/game_harness.hpp"
#include "support/menu_steps.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kBouncy = 0.8f;  // the new kind's restitution
constexpr const char* kTitle = "Bouncy brick!";

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The shipped data with the bouncy kind added, and nothing else changed.
struct BouncyKindData {
  test::TempFolder folder{"bt_bouncy_kind"};
  fs::path root = folder.path / "data";

  BouncyKindData() {
    fs::copy(BT_ASSETS_DIR, root, fs::copy_options::recursive);
    // The template: bouncy, announced by its own card, otherwise a plain brick.
    json brick = json::parse(readFile(root / "Bricks/brick_red.json"));
    brick["id"] = "brick_bouncy";
    brick["sprite"] = "art/bricks/brick_bouncy";
    brick["bounciness"] = kBouncy;
    brick["special"] = true;
    brick["intro"] = "BOUNCY";
    writeFile(root / "Bricks/brick_bouncy.json", brick.dump(2));
    // The art: the red brick's picture in green, and a face.
    std::string svg = readFile(root / "art/bricks/brick_red.svg");
    for (const auto& [from, to] : {std::pair{"#ea5a4b", "#5bc25a"}, {"#c7403a", "#3f9a40"}, {"#f7897a", "#9be08f"}})
      for (size_t at = svg.find(from); at != std::string::npos; at = svg.find(from)) svg.replace(at, 7, to);
    writeFile(root / "art/bricks/brick_bouncy.svg", svg);
    json manifest = json::parse(readFile(root / "art/bricks/bricks_manifest.json"));
    manifest["bricks"]["brick_bouncy"] = manifest["bricks"]["brick_red"];
    manifest["bricks"]["brick_bouncy"]["file"] = "bricks/brick_bouncy.svg";
    writeFile(root / "art/bricks/bricks_manifest.json", manifest.dump(1));
    // The card's texts, in every language.
    json texts = json::parse(readFile(root / "locale/translations.json"));
    json title = {{"id", "intro.bouncy.title"}}, text = {{"id", "intro.bouncy.text"}};
    for (const auto& [language, value] : texts.at(0).items()) {
      if (language == "id") continue;
      title[language] = language == "de" ? "Hüpfender Stein!" : kTitle;
      text[language] = language == "de" ? "Er springt zurück, wenn er landet." : "It jumps back up when it lands.";
    }
    texts.push_back(title);
    texts.push_back(text);
    writeFile(root / "locale/translations.json", texts.dump(2));
  }
};

/// A profile past the tutorial and the shipped kinds' cards, owning `bricks`.
std::string veteranProfile(const std::vector<std::string>& bricks, const std::string& winningBrickId = "") {
  json j = {{"currentHighscore", 0},
            {"prevOldHighscore", 0},
            {"language", "en"},
            {"unlockedIntroIds", {"HEAVY", "ICE", "STICKY", "STINKY"}},
            {"availableBricks", bricks},
            {"soundIsOn", true},
            {"isFirstSessionGamePlay", false},
            {"isFirstSessionLottery", false},
            {"isFirstSessionRhino", false},
            {"isTutorialRhinoButton", false},
            {"isTutorialVillain", false},
            {"isFirstTip", false},
            {"isSecondip", false},
            {"haveExtraLive", false},
            {"sessions", 3},
            {"gameStarts", 3},
            {"winningBrickId", winningBrickId}};
  return j.dump();
}

struct NewBrickKind : ::testing::Test {
  BouncyKindData data;
  std::unique_ptr<test::GameHarness> h;

  void boot(const std::string& profile) {
    h = std::make_unique<test::GameHarness>(
        test::HarnessOptions{.seed = 3, .resourceRoot = data.root.string(), .boot = false});
    std::ofstream(h->profilePath()) << profile;
    h->boot();
    h->frames(3);
    press("SkipButton");
    ASSERT_TRUE(h->runUntil([&] { return !h->loaded(names::Intro); }, 2));
    h->seconds(1.5);
  }
  void press(const std::string& name) {
    test::press(*h, name);
    h->frames(1);
  }
  bool announced(const std::string& card) const {
    return std::any_of(h->events().begin(), h->events().end(),
                       [&](const test::RecordedEvent& e) { return e.name == events::SHOW_INTRO && e.text == card; });
  }
};

// Won in an earlier lottery, the bouncy brick comes first in the next run: its card introduces
// it, it bounces where it lands, and the run goes on.
TEST_F(NewBrickKind, PlaysInARunAnnouncedByItsOwnCard) {
  boot(veteranProfile({"brick_red", "brick_blue", "brick_yellow", "brick_green", "brick_bouncy"}, "brick_bouncy"));
  bot::attachBot(h->app());
  ASSERT_TRUE(h->runUntil([&] { return announced("BOUNCY"); }, 30));
  engine::GameObject* brick = h->world().find("brick_bouncy");
  ASSERT_NE(brick, nullptr);
  EXPECT_FLOAT_EQ(brick->getComponent<engine::BoxCollider2D>()->bounciness(), kBouncy);
  engine::GameObject* card = nullptr;  // found once it shows
  ASSERT_TRUE(h->runUntil([&] { return (card = h->world().find("CardBOUNCY")) != nullptr; }, 1));
  engine::GameObject* title = card->findChild("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<engine::Label>()->text, kTitle);

  // The bot closes the card; the brick comes down, and leaps up off the ground once it is down.
  game::Brick* bouncy = brick->getComponent<game::Brick>();
  engine::Rigidbody2D* body = brick->getComponent<engine::Rigidbody2D>();
  float leap = 0;
  ASSERT_TRUE(h->runUntil(
      [&] {
        if (bouncy->isDown) leap = std::max(leap, body->velocity().y);
        return leap > 0.5f;
      },
      30))
      << "highest upward speed after landing " << leap;
  EXPECT_FALSE(card->activeInHierarchy());
  EXPECT_TRUE(h->runUntil([&] { return h->count(events::BRICK_DROPPED) >= 4; }, 60)) << "the run goes on";
}

// Not won yet, it stands locked in the tower with the others; the camera climbs to the top
// brick, and the sky reaches above the camera's highest view.
TEST_F(NewBrickKind, StandsInTheRewardsTowerUnderItsSky) {
  boot(veteranProfile({"brick_red", "brick_blue"}));
  press("RewardsButton");
  ASSERT_TRUE(h->runUntil([&] { return h->loaded(names::Rewards); }, 3));
  h->frames(2);
  const auto bricks = h->world().findAll<game::RewardTower>();
  EXPECT_EQ(bricks.size(), 16u) << "the 15 shipped kinds but the tutorial's, and the new one";
  float top = 0;
  bool shown = false;
  for (game::RewardTower* b : bricks) {
    top = std::max(top, b->transform().position().y);
    if (b->gameObject().name() != "brick_bouncy") continue;
    shown = true;
    EXPECT_NE(b->gameObject().findChild("Lock"), nullptr) << "locked until it is won";
  }
  EXPECT_TRUE(shown);

  const auto views = h->world().findAll<game::RewardsTowerView>();
  ASSERT_EQ(views.size(), 1u);
  const float maxY = views.front()->maxY;
  engine::Camera* cam = h->world().find("RewardCamera")->getComponent<engine::Camera>();
  EXPECT_GT(maxY, 104) << "higher than for the shipped kinds";
  EXPECT_GE(maxY + cam->orthographicSize, top + 1) << "the top brick comes into view";
  EXPECT_LE(maxY, top + 1);
  engine::GameObject* sky = h->world().find("Sky");
  ASSERT_NE(sky, nullptr);
  EXPECT_GE(sky->transform().position().y + sky->getComponent<engine::SpriteRenderer>()->drawSize().y,
            maxY + cam->orthographicSize)
      << "the sky covers the highest view";
}

int checkData(const fs::path& root, std::string& out) {
  const fs::path log = root.parent_path() / "check.txt";
  const std::string command = std::string("'") + BT_PROGRAM + "' --check-data --data-root '" + root.string() + "' > '" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  out = readFile(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program's own check finds nothing wrong with the new kind; without its texts it names them.
TEST_F(NewBrickKind, PassesTheDataCheckAndIsNamedWithoutItsTexts) {
  std::string out;
  EXPECT_EQ(checkData(data.root, out), 0) << out;
  EXPECT_NE(out.find("no problems"), std::string::npos) << out;

  json texts = json::parse(readFile(data.root / "locale/translations.json"));
  texts.erase(texts.end() - 2, texts.end());
  writeFile(data.root / "locale/translations.json", texts.dump(2));
  EXPECT_EQ(checkData(data.root, out), 1) << out;
  for (const char* id : {"intro.bouncy.title", "intro.bouncy.text"})
    EXPECT_NE(out.find(std::string("Bricks/brick_bouncy.json intro: the card BOUNCY has no text ") + id),
              std::string::npos)
        << out;
}

}  // namespace
