/*
 * Checks which entry the video view picks for the current language, and that a path climbing out
 * of the resources opens nothing.
 */
#include "app/video_player_view.hpp"

#include <gtest/gtest.h>

#include "engine/app/platform.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"

namespace game {
namespace {

TEST(VideoPlayerView, TheLastEntryInTheCurrentLanguageWinsElseTheFirst) {
  engine::World world;
  Language::Of(world).SetCurrent("de");
  auto& view = world.createObject("Video").addComponent<VideoPlayerView>();
  // With an empty list there is no first entry to fall back on, so the answer is null.
  EXPECT_EQ(view.ChooseVideo(), nullptr);
  view.videos = {{"intro_en.mp4", "en"}, {"intro_de.mp4", "de"}, {"intro_de2.mp4", "de"}};
  EXPECT_EQ(view.ChooseVideo()->name, "intro_de2.mp4");
  Language::Of(world).SetCurrent("fr");
  EXPECT_EQ(view.ChooseVideo()->name, "intro_en.mp4");
}

TEST(VideoPlayerView, APathOutsideTheGamesResourcesIsNeverHandedToTheOpener) {
  engine::World world;
  auto& platform = world.addService(std::make_unique<engine::Platform>("en"));
  platform.setHeadless(true);
  auto& view = world.createObject("Video").addComponent<VideoPlayerView>();
  // Enough ".." to reach the file system root from wherever the resources are.
  for (const char* name : {"../../../../../../../../../../../../../../etc/passwd",
                           "config/../../../../../../../../../../../../../etc/passwd"}) {
    // The only entry is also the first, so it is chosen whatever the language. The second name
    // starts with a plain folder, so looking at the leading ".." alone would not stop it.
    view.videos = {{name, "en"}};
    view.PlayVideo();
  }
  EXPECT_TRUE(platform.openedUrls().empty());
}

}  // namespace
}  // namespace game
