// Whole runs played without dragging, by the bot's taps and by its single switch: the first run
// through the tutorial, taught in that form, and on to its end; then, after a restart on the
// same device, a run past the tutorial.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "data/device_settings.hpp"
#include "engine/scene/game_object.hpp"
#include "play/brick_actions.hpp"
#include "support/menu_steps.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace events = game::EventTypes;

bool shown(test::GameHarness& h, const char* name) {
  const engine::GameObject* o = h.world().find(name);
  return o && o->activeInHierarchy();
}

TEST(WithoutDragging, TheBotPlaysTheTutorialAndWholeRunsByTapsAndByTheSwitch) {
  struct Case {
    const char* what;
    bot::Input input;
    game::SteeringForm form;
  };
  for (const Case& c : {Case{"taps", bot::Input::Tap, game::SteeringForm::Tap},
                        Case{"switch", bot::Input::Switch, game::SteeringForm::Switch}}) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder("bt_without_dragging");
    {
      test::GameHarness h({.seed = 5, .dataDir = folder.path.string(), .boot = false});
      game::DeviceSettings::Of(h.world()).setPlayWithoutDragging(true);
      h.boot();
      ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
      bot::attachBot(h.app(), {}, c.input);

      bool welcomeLine = false, fingers = false;
      const auto watch = [&] {
        welcomeLine = welcomeLine || shown(h, "TapOrPress");
        fingers = fingers || shown(h, "FingerLeft") || shown(h, "FingerRight") || shown(h, "FingerDown");
        return h.count(events::TUTORIAL_SWIPE_DOWN_DONE) == 1;
      };
      ASSERT_TRUE(h.runUntil(watch, 90));
      EXPECT_EQ(test::tutorialEvents(h), test::kWholeTutorial);
      EXPECT_TRUE(welcomeLine) << "the welcome says a press starts too";
      EXPECT_FALSE(fingers) << "a finger taught dragging";
      EXPECT_EQ(nlohmann::json::parse(h.profileText())["isFirstSessionGamePlay"], false);

      ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAME_OVER) == 1; }, 1500));
      EXPECT_GT(h.count(events::BRICK_DROPPED), 3);
      EXPECT_EQ(game::BrickActions::Of(h.world()).form(), c.form);
    }
    // A restart on the same device: the setting is still there, the tutorial is not.
    test::GameHarness h({.seed = 6, .dataDir = folder.path.string()});
    EXPECT_TRUE(game::DeviceSettings::Of(h.world()).playWithoutDragging());
    ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
    bot::attachBot(h.app(), {}, c.input);
    ASSERT_TRUE(h.runUntil([&] { return h.count(events::GAME_OVER) == 1; }, 1500));
    EXPECT_GT(h.count(events::BRICK_DROPPED), 3);
    EXPECT_EQ(test::tutorialEvents(h).size(), 0u);
  }
}

}  // namespace
