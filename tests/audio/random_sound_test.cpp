// The endless playlist: never the same clip twice in a row, and safe with a single clip.
#include "audio/random_sound.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// The members depend on their order: audio is registered in world, so world must be declared
// first. source and playlist are plain pointers into the object that build creates; they go stale
// when that object is destroyed, until build sets them again.
struct RandomSoundTest : ::testing::Test {
  engine::World world{engine::WorldConfig{BT_ASSETS_DIR, "", 7}};
  engine::Audio& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
  engine::AudioSource* source = nullptr;
  RandomSound* playlist = nullptr;

  void build(const std::vector<const char*>& clips, bool startWithFirst) {
    engine::World::BuildScope scope(world);
    engine::GameObject& object = world.createObject("jukebox");
    source = &object.addComponent<engine::AudioSource>();
    playlist = &object.addComponent<RandomSound>();
    for (const char* c : clips) playlist->backgroundSounds.push_back(audio.clip(c));
    playlist->startWithFirst = startWithFirst;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60);
  }
};

TEST_F(RandomSoundTest, NeverPlaysTheSameClipTwiceInARow) {
  build({"sounds/click", "sounds/pop", "sounds/mascot_1"}, false);
  std::set<const engine::AudioClip*> heard;
  for (int i = 0; i < 200; ++i) {
    const engine::ClipRef next = playlist->ChooseNext();
    ASSERT_TRUE(next);
    ASSERT_NE(next, playlist->current);
    heard.insert(next.get());
    // ChooseNext is called directly here, without stepping the world, so the test itself records
    // each pick as current. Without this the next draw would have no predecessor to avoid.
    playlist->current = next;
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(RandomSoundTest, StartWithFirstOpensWithTheFirstClip) {
  build({"sounds/click", "sounds/pop"}, true);
  frames(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip(), playlist->backgroundSounds[0]);
}

TEST_F(RandomSoundTest, PlaysTheNextClipWhenTheSourceFallsSilent) {
  build({"sounds/click", "sounds/pop"}, true);
  frames(1);
  const engine::ClipRef first = source->clip();
  // Eight frames of 1/60 s are about 0.13 s, longer than the click. A playing source therefore
  // means a new clip was started, and with two clips in the list it has to be the other one.
  frames(8);  // the 0.07 s click is over
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NE(source->clip(), first);
}

TEST_F(RandomSoundTest, ASingleClipIsPlayedAgain) {
  // One clip, or only copies of it: there is no other clip to draw, so it replays.
  for (const std::vector<const char*>& clips :
       {std::vector<const char*>{"sounds/click"}, std::vector<const char*>{"sounds/click", "sounds/click"}}) {
    build(clips, false);
    frames(1);
    ASSERT_TRUE(source->isPlaying());
    frames(8);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), playlist->backgroundSounds[0]);
    // Removes this jukebox before the second list builds its own, so that an old playlist does not
    // keep running in the same world. The source pointer is dead from here until build runs again.
    world.destroyNow(source->gameObject());
  }
}

TEST_F(RandomSoundTest, AnEmptyPlaylistStaysSilent) {
  build({}, true);
  frames(2);
  // With no clips, even startWithFirst must not reach for a first element, and current stays null.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(playlist->current);
}

}  // namespace
}  // namespace game
