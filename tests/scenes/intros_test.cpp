// The logo intro's sounds and the brick-kind intro cards, in the real scenes.
#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
namespace names = game::SceneNames;

bool anyMascotPlaying(test::GameHarness& h) {
  for (int i = 1; i <= 4; ++i)
    if (engine::GameObject* o = h.world().find("Mascot" + std::to_string(i)))
      if (o->getComponent<engine::AudioSource>()->isPlaying()) return true;
  return false;
}

using test::press;

TEST(LogoIntro, TheSecondLogoSchedulesOneMascotSound) {
  test::GameHarness h;
  h.seconds(1.5);  // the first logo
  EXPECT_FALSE(anyMascotPlaying(h));
  h.seconds(1.0);  // the second logo is up: one mascot waits for its 8.4 s
  EXPECT_TRUE(anyMascotPlaying(h));
}

TEST(LogoIntro, SkippingDuringTheFirstLogoPlaysNoMascot) {
  test::GameHarness h;
  h.frames(3);
  press(h, "SkipButton");
  h.frames(1);
  EXPECT_FALSE(anyMascotPlaying(h));
  EXPECT_TRUE(h.runUntil([&] { return !h.loaded(names::Intro); }, 1));
}

struct IntroCards : ::testing::Test {
  test::GameHarness h;
  void SetUp() override {
    h.frames(3);
    press(h, "SkipButton");
    ASSERT_TRUE(h.runUntil([&] { return h.world().find("IntroCards") != nullptr; }, 2));
    h.frames(2);
  }
  float timeScale() { return h.world().clock().timeScale; }
};

TEST_F(IntroCards, ANewKindShowsItsCardOnceAndStopsTheGameUntilClosed) {
  h.dispatch(events::SHOW_INTRO, std::string("HEAVY"));
  h.seconds(0.3);  // the swoosh, then one slow second while the card pops in
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  ASSERT_NE(h.world().find("CardHEAVY"), nullptr);
  EXPECT_NE(h.profileText().find("\"unlockedIntroIds\":[\"HEAVY\"]"), std::string::npos);
  h.seconds(1.1);
  EXPECT_EQ(timeScale(), 0.0f);
  press(h, "CloseButton");
  h.frames(1);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(h.world().find("CardHEAVY"), nullptr);
  EXPECT_EQ(h.world().find("Backdrop"), nullptr);

  h.dispatch(events::SHOW_INTRO, std::string("HEAVY"));  // seen already: no card
  h.seconds(0.5);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(h.world().find("CardHEAVY"), nullptr);
}

TEST_F(IntroCards, AnIdWithoutACardLeavesTheGameRunning) {
  h.dispatch(events::SHOW_INTRO, std::string("ROCKET"));
  h.seconds(0.5);
  EXPECT_EQ(timeScale(), 1.0f);
}

}  // namespace
