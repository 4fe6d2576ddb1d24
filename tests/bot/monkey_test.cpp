// The monkey's own tooling: every seed is a child of its own; the soft-lock detector tells a
// screen that answers the child (without raising any event) from one that never does; and the
// summary tells a game that quit under the monkey (the settings' reset does) from one the monkey
// finished, with the inputs played first, so a session can start the game again with the rest.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bot/monkey.hpp"
#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "support/game_harness.hpp"

namespace {

// The input lines a monkey of `seed` plays in its first `inputs` inputs, without the recording's
// header (which names the seed).
std::string inputsOf(uint64_t seed, long inputs) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("bt-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + ".txt"))
                               .string();
  {
    test::HarnessOptions options;
    options.seed = seed;
    options.recordPath = path;
    test::GameHarness h(options);
    const auto monkey = bot::attachMonkey(h.app(), {.inputs = inputs, .seed = seed});
    EXPECT_TRUE(h.runUntil([&] { return monkey->finished; }, 600));
  }
  std::ifstream in(path);
  std::ostringstream lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines << line << '\n';
  std::filesystem::remove(path);
  return lines.str();
}

TEST(Monkey, NeighbouringSeedsPlayDifferentInputs) {
  const std::string two = inputsOf(2, 12);
  EXPECT_FALSE(two.empty());
  EXPECT_NE(two, inputsOf(3, 12));
  EXPECT_EQ(two, inputsOf(2, 12));
}

// A screen on its own, without the game: one button, or one of two that take turns, as a gate
// opens over a page and closes again without an event; or a picture that takes no press.
enum class Screen { TwoButtonsTakingTurns, APictureOnly };

void build(engine::World& world, Screen screen) {
  auto& canvas = world.createObject("canvas");
  canvas.addComponent<engine::Canvas>();
  auto element = [&](const char* name, engine::Vec2 at, bool pressable) -> engine::GameObject& {
    auto& o = world.createObject(name, &canvas);
    o.addComponent<engine::RectTransform>().size = {240, 240};
    o.transform().setLocalPosition({at.x, at.y, 0});
    o.addComponent<engine::UiImage>().raycastTarget = pressable;
    if (pressable) o.addComponent<engine::Button>();
    return o;
  };
  if (screen == Screen::APictureOnly) {
    element("picture", {0, 0}, false);
    return;
  }
  engine::Ref<engine::GameObject> open = element("open", {-150, 300}, true);
  engine::Ref<engine::GameObject> close = element("close", {150, -300}, true);
  close->setActive(false);
  const auto swap = [open, close] {
    open->setActive(!open->activeSelf());
    close->setActive(!close->activeSelf());
  };
  open->getComponent<engine::Button>()->addOnClick(swap);
  close->getComponent<engine::Button>()->addOnClick(swap);
}

TEST(Monkey, ALockIsAScreenThatNeverAnswersNotOneThatAnswersWithoutEvents) {
  struct Case {
    Screen screen;
    bool locks;
  } cases[] = {{Screen::TwoButtonsTakingTurns, false}, {Screen::APictureOnly, true}};
  for (const Case& c : cases) {
    test::HarnessOptions options;
    options.boot = false;
    test::GameHarness h(options);
    h.world().scenes().registerScene("Alone", [&](engine::World& world, engine::Scene&) { build(world, c.screen); });
    h.world().scenes().loadNow("Alone");
    testing::internal::CaptureStdout();  // a lock's report
    const auto monkey = bot::attachMonkey(h.app(), {.inputs = 400, .seed = 5, .lockSeconds = 20});
    EXPECT_TRUE(h.runUntil([&] { return monkey->finished; }, 3000));
    const std::string report = testing::internal::GetCapturedStdout();
    EXPECT_EQ(monkey->softLocks > 0, c.locks) << int(c.screen) << "\n" << report;
  }
}

std::string summaryAfter(long inputs, double seconds) {
  test::GameHarness h;
  const auto monkey = bot::attachMonkey(h.app(), {.inputs = inputs, .seed = 4});
  h.runUntil([&] { return monkey->finished; }, seconds);
  testing::internal::CaptureStdout();
  bot::printMonkeySummary(*monkey, h.app().time());
  return testing::internal::GetCapturedStdout();
}

TEST(Monkey, TheSummarySaysWhetherTheGameQuitBeforeTheLastInput) {
  // All played: the plain line. Stopped early (as by the settings' reset): what was played of
  // what was asked, the played count first as always.
  const std::string done = summaryAfter(3, 600);
  EXPECT_EQ(done.rfind("monkey: 3 inputs, ", 0), 0u) << done;
  EXPECT_EQ(done.find("quit"), std::string::npos) << done;

  const std::string quit = summaryAfter(5000, 10);
  long played = 0;
  ASSERT_EQ(std::sscanf(quit.c_str(), "monkey: %ld inputs", &played), 1) << quit;
  EXPECT_GT(played, 0);
  EXPECT_NE(quit.find("; the game quit after input " + std::to_string(played) + " of 5000\n"), std::string::npos)
      << quit;
}

}  // namespace
