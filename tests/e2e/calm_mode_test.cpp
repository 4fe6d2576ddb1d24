// Calm mode on the real game, beside the lively game: the camera's villain zoom goes out less and
// more slowly but still shows the villain beside the tower, and the effects (the loudest most)
// are softer. The screens and a whole run in calm mode are played by the labels and bot tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "data/calm_mode.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "opponents/villain_view.hpp"
#include "play/game_camera_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;
using game::GameCameraView;

class CalmModeGame : public ::testing::TestWithParam<bool> {
 protected:
  // A player who has won the stinky brick, so that the villain comes.
  static std::string profile() {
    std::string p = test::veteranProfile();
    const std::string from = R"("brick_orange")";
    return p.replace(p.find(from), from.size(), R"("brick_orange","brick_stinky")");
  }
  test::ProfiledHarness p{profile(), GetParam()};
  test::GameHarness& h = p.h;
  const game::CalmMode& mode = GetParam() ? game::CalmMode::kCalm : game::CalmMode::kLively;
};

TEST_P(CalmModeGame, TheVillainZoomShowsTheVillainAtItsOwnPace) {
  ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
  ASSERT_NO_FATAL_FAILURE(test::startRun(h));
  bot::attachBot(h.app());
  ASSERT_TRUE(h.runUntil([&] { return h.count(events::TriggerVillain) >= 1; }, 900));
  const float seconds = GameCameraView::OPPONENT_SECONDS * mode.zoomSeconds;
  const float size =
      GameCameraView::DEFAULT_SIZE + (GameCameraView::OPPONENT_SIZE - GameCameraView::DEFAULT_SIZE) * mode.zoomReach;
  engine::Camera* camera = engine::Camera::main(h.world());
  ASSERT_NE(camera, nullptr);
  h.seconds(GameCameraView::OPPONENT_SECONDS + 0.05);  // the lively zoom is done, a calm one not yet
  EXPECT_EQ(std::abs(camera->orthographicSize - size) < 0.01f, !GetParam()) << camera->orthographicSize;
  h.seconds(seconds - GameCameraView::OPPONENT_SECONDS + 0.05);
  EXPECT_NEAR(camera->orthographicSize, size, 0.01f);

  // The villain has risen beside the tower: inside the view, with a margin.
  h.seconds(1);
  const auto villains = h.world().findAll<game::VillainView>();
  ASSERT_FALSE(villains.empty());
  const float halfWidth = camera->orthographicSize * 720.0f / 1280.0f;
  const float fromCentre = std::abs(villains.front()->transform().position().x - camera->transform().position().x);
  EXPECT_LT(fromCentre + 1.5f, halfWidth) << "the villain beside the tower is out of the view";
}

TEST_P(CalmModeGame, TheEffectsAreSofterAndTheLoudestSofterStill) {
  ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
  auto& audio = h.world().service<engine::Audio>();
  EXPECT_FLOAT_EQ(audio.groupVolume(engine::SoundGroup::Effects), mode.effectsVolume);
  EXPECT_FLOAT_EQ(audio.groupVolume(engine::SoundGroup::Music), 1);
  bool sawCrash = false;
  for (const engine::AudioSource* s : audio.sources()) {
    if (!s->clip() || s->clip()->name() != "sounds/brick_fail") continue;
    sawCrash = true;
    EXPECT_FLOAT_EQ(s->volume(), mode.loudEffectsVolume);
  }
  EXPECT_TRUE(sawCrash) << "the fall zone's crash";
}

INSTANTIATE_TEST_SUITE_P(LivelyAndCalm, CalmModeGame, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Calm" : "Lively"; });

}  // namespace
