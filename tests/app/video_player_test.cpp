#include "app/video_player_view.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"

namespace game {
namespace {

TEST(VideoPlayerView, TheLastEntryInTheCurrentLanguageWinsElseTheFirst) {
  Language::ResetInstance();
  Language::SetCurrent("de");
  engine::World world;
  auto& view = world.createObject("Video").addComponent<VideoPlayerView>();
  EXPECT_EQ(view.ChooseVideo(), nullptr);
  view.videos = {{"intro_en.mp4", "en"}, {"intro_de.mp4", "de"}, {"intro_de2.mp4", "de"}};
  EXPECT_EQ(view.ChooseVideo()->name, "intro_de2.mp4");
  Language::SetCurrent("fr");
  EXPECT_EQ(view.ChooseVideo()->name, "intro_en.mp4");
  Language::ResetInstance();
}

}  // namespace
}  // namespace game
