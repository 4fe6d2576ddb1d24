// The device's sound switches on the real game: the sound groups follow them from the first frame
// and after a restart, and every sound the game plays is in its group (the German voice lines in
// the voice group, the music in the music group, everything else an effect), so that a switch
// silences exactly its own sounds.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "app/event_types.hpp"
#include "bot/play_bot.hpp"
#include "data/device_settings.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace events = game::EventTypes;

float groupVolume(test::GameHarness& h, engine::SoundGroup group) {
  return h.world().service<engine::Audio>().groupVolume(group);
}

TEST(SoundGroups, TheStoredSwitchesHoldFromStartUpAndAfterARestart) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-groups-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  {
    test::GameHarness h({.dataDir = dir, .boot = false});
    game::DeviceSettings settings = game::DeviceSettings::Of(h.world());
    settings.setMusic(false);
    settings.setVoiceLines(false);
    settings.setCalmMode(true);
    h.boot();
    h.frames(2);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Music), 0);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Voice), 0);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Effects), 0.6f);
  }
  for (const char* launch : {"restart", "restart after a profile reset"}) {
    SCOPED_TRACE(launch);
    test::GameHarness h({.dataDir = dir});
    h.frames(2);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Music), 0);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Voice), 0);
    EXPECT_FLOAT_EQ(groupVolume(h, engine::SoundGroup::Effects), 0.6f);
    EXPECT_LT(h.world().local<engine::ParticleAmount>().share, 1) << "calm mode's fewer particles";
    h.dispatch(events::RESET_USER);  // deletes the profile and quits
    h.frames(2);
  }
  std::filesystem::remove_all(dir);
}

// Which group a clip belongs in, by its name.
engine::SoundGroup groupOfClip(std::string_view clip) {
  if (clip.starts_with("sounds/vo_")) return engine::SoundGroup::Voice;
  if (clip.starts_with("sounds/music_")) return engine::SoundGroup::Music;
  return engine::SoundGroup::Effects;
}

TEST(SoundGroups, EverySoundOfAGermanRunPlaysInItsGroup) {
  // A German player who has won the stinky brick: the villain and the baby come and speak too.
  std::string profile = test::veteranProfile();
  for (const auto& [from, to] : {std::pair<std::string, std::string>{R"("language":"en")", R"("language":"de")"},
                                 {R"("brick_orange")", R"("brick_orange","brick_stinky")"}})
    profile.replace(profile.find(from), from.size(), to);
  test::ProfiledHarness p(profile);
  test::GameHarness& h = p.h;
  std::set<std::string> heard, wrong;
  const auto listenUntil = [&](const std::function<bool()>& done, double seconds) {
    return h.runUntil(
        [&] {
          for (const engine::AudioSource* s : h.world().service<engine::Audio>().sources()) {
            if (!s->isPlaying() || !s->clip()) continue;
            const std::string& name = s->clip()->name();
            heard.insert(name);
            if (s->group() != groupOfClip(name)) wrong.insert(name + " on " + s->gameObject().name());
          }
          return done();
        },
        seconds);
  };
  // The logos, the menu's greeting, a run with the bot, its results and the lottery.
  ASSERT_TRUE(listenUntil([&] { return h.app().locate("PlayButton").has_value(); }, 20));
  listenUntil([] { return false; }, 1);
  ASSERT_NO_FATAL_FAILURE(test::startRun(h));
  bot::attachBot(h.app());
  ASSERT_TRUE(listenUntil([&] { return h.count(events::SHOW_LOTTERY) >= 1; }, 1500));
  listenUntil([] { return false; }, 15);
  EXPECT_TRUE(wrong.empty()) << "in the wrong group: " << *wrong.begin();
  std::set<engine::SoundGroup> groupsHeard;
  for (const std::string& clip : heard) groupsHeard.insert(groupOfClip(clip));
  EXPECT_EQ(groupsHeard.size(), 3u) << "a voice line, the music and an effect were all heard";
}

}  // namespace
