// The tip cards in the real game scene: which run start shows which card, the stopped clock
// until the card is closed, the back key, and a card only once per profile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/event_types.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_event.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;

struct Expectation {
  int sessions;
  const char* card;  ///< nullptr: no card
};

std::string tipsDue(int sessions) {
  return R"("isFirstTip":true,"isSecondip":true,"sessions":)" + std::to_string(sessions);
}

TEST(Tips, EachCardBelongsToOneRunCount) {
  const Expectation cases[] = {{0, nullptr}, {1, "BuildWider"}, {2, "BuildSlower"}, {3, nullptr}};
  for (const Expectation& c : cases) {
    test::ProfiledHarness p(test::veteranProfile(tipsDue(c.sessions)));
    test::GameHarness& h = p.h;
    test::skipToMenu(h);
    test::startRun(h);
    h.seconds(0.6);
    EXPECT_EQ(h.world().find("TipsBackground"), nullptr) << c.sessions;
    h.seconds(1.6);  // 0.7 s, then one slow second while the card comes in
    for (const char* card : {"BuildWider", "BuildSlower"})
      EXPECT_EQ(h.world().find(card) != nullptr, c.card && std::string(c.card) == card) << c.sessions << " " << card;
    EXPECT_EQ(h.world().clock().timeScale, c.card ? 0.0f : 1.0f) << c.sessions;
    if (!c.card) continue;

    // The flag went the moment the card was chosen, saved.
    const auto profile = nlohmann::json::parse(h.profileText());
    EXPECT_EQ(profile["isFirstTip"], c.sessions != 1);
    EXPECT_EQ(profile["isSecondip"], c.sessions != 2);

    test::press(h, "TipCloseButton");
    h.frames(1);
    EXPECT_EQ(h.world().clock().timeScale, 1.0f);
    EXPECT_EQ(h.world().find(c.card), nullptr);
    EXPECT_EQ(h.world().find("TipsBackground"), nullptr);

    // A restart is a run start too, but the same run count brings no card again.
    h.dispatch(events::RELOAD_SCENE);
    h.seconds(2);
    EXPECT_EQ(h.world().find(c.card), nullptr) << c.sessions;
    EXPECT_EQ(h.world().clock().timeScale, 1.0f);
  }
}

TEST(Tips, TheBackKeyClosesAShownCardAndOtherwiseLeavesTipsAlone) {
  test::ProfiledHarness p(test::veteranProfile(tipsDue(1)));
  test::GameHarness& h = p.h;
  test::skipToMenu(h);
  test::startRun(h);
  engine::LogCapture log;
  auto backKey = [&] {
    h.app().feed(engine::KeyDown{engine::Key::Escape});
    h.frames(1);
    h.app().feed(engine::KeyUp{engine::Key::Escape});
    h.frames(1);
  };
  auto logged = [&] {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == "In Tips View";
    return n;
  };
  h.seconds(0.3);
  backKey();  // no card yet: not the tips' key (the pause screen takes it)
  EXPECT_EQ(logged(), 0);
  test::press(h, "ResumeButton");
  h.seconds(2.2);
  ASSERT_NE(h.world().find("BuildWider"), nullptr);
  backKey();
  EXPECT_EQ(logged(), 1);
  EXPECT_EQ(h.world().find("BuildWider"), nullptr);
  EXPECT_EQ(h.world().clock().timeScale, 1.0f);
  EXPECT_EQ(h.world().find("PausePanel"), nullptr) << "the key that closed the card opens nothing else";
  EXPECT_EQ(h.count(events::Home), 0);
}

TEST(Tips, GoingHomeBeforeTheCardComesDropsIt) {
  test::ProfiledHarness p(test::veteranProfile(tipsDue(1)));
  test::GameHarness& h = p.h;
  test::skipToMenu(h);
  test::startRun(h);
  h.seconds(0.2);
  h.dispatch(events::Home);
  h.seconds(2);
  EXPECT_EQ(h.world().find("BuildWider"), nullptr);
  EXPECT_EQ(h.world().clock().timeScale, 1.0f);
  // Not used up: the next run shows it.
  EXPECT_EQ(nlohmann::json::parse(h.profileText())["isFirstTip"], true);
  test::startRun(h);
  h.seconds(2.2);
  EXPECT_NE(h.world().find("BuildWider"), nullptr);
}

}  // namespace
