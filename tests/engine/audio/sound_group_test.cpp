#include "engine/audio/sound_group.hpp"

#include <gtest/gtest.h>

#include <map>

#include "audio_fixture.hpp"

using namespace engine;
using audio_testing::ClipFolder;
using audio_testing::kFrame;

namespace {

// The simulated device, remembering the gain each voice and the listener were given last.
class GainRecorder final : public audio_testing::ForwardingBackend {
 public:
  GainRecorder(std::map<VoiceId, float>& gains, float& listener) : gains_(gains), listener_(listener) {}
  void setGain(VoiceId voice, float gain) override {
    gains_[voice] = gain;
    ForwardingBackend::setGain(voice, gain);
  }
  void setListenerGain(float gain) override {
    listener_ = gain;
    ForwardingBackend::setListenerGain(gain);
  }

 private:
  std::map<VoiceId, float>& gains_;
  float& listener_;
};

struct SoundGroupTest : ::testing::Test {
  static inline ClipFolder folder;
  std::map<VoiceId, float> gains;
  float listenerGain = -1;
  World world{WorldConfig{folder.root.string(), "", 1}};
  Audio& audio = world.addService(
      std::make_unique<Audio>(world.clock(), world.resources(), std::make_unique<GainRecorder>(gains, listenerGain)));

  AudioSource& looping(const char* name, SoundGroup group, float volume) {
    auto& s = world.createObject(name).addComponent<AudioSource>();
    s.setClip(audio.clip("sounds/half"));
    s.setLoop(true);
    s.setGroup(group);
    s.setVolume(volume);
    return s;
  }
  // The gain the device plays the only voice it has with.
  float deviceGain() {
    EXPECT_EQ(gains.size(), 1u);
    return gains.empty() ? -1 : gains.begin()->second;
  }
};

TEST_F(SoundGroupTest, ASourceIsAnEffectUntilToldOtherwiseAndEveryGroupStartsFull) {
  auto& s = world.createObject("speaker").addComponent<AudioSource>();
  EXPECT_EQ(s.group(), SoundGroup::Effects);
  for (SoundGroup g : kSoundGroups) EXPECT_FLOAT_EQ(audio.groupVolume(g), 1);
}

// The device hears the source's volume times its group's, whether the group changed before the
// start or while the source plays; the other groups leave it alone, and the listener volume
// stays the master above both.
TEST_F(SoundGroupTest, TheDeviceHearsTheSourceVolumeTimesItsGroupVolume) {
  struct Case {
    const char* what;
    SoundGroup group;
    float sourceVolume;
    SoundGroup changed;
    float groupVolume;
    bool changeWhilePlaying;
    float heard;
  };
  const Case cases[] = {
      {"music at half, set before", SoundGroup::Music, 0.8f, SoundGroup::Music, 0.5f, false, 0.4f},
      {"music at half, set while playing", SoundGroup::Music, 0.8f, SoundGroup::Music, 0.5f, true, 0.4f},
      {"voice off while playing", SoundGroup::Voice, 1, SoundGroup::Voice, 0, true, 0},
      {"effects quieter", SoundGroup::Effects, 0.5f, SoundGroup::Effects, 0.6f, true, 0.3f},
      {"another group changes", SoundGroup::Effects, 0.5f, SoundGroup::Music, 0, true, 0.5f},
      {"clamped above 1", SoundGroup::Voice, 0.5f, SoundGroup::Voice, 4, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gains.clear();
    for (SoundGroup g : kSoundGroups) audio.setGroupVolume(g, 1);
    AudioSource& s = looping(c.what, c.group, c.sourceVolume);
    if (!c.changeWhilePlaying) audio.setGroupVolume(c.changed, c.groupVolume);
    s.play();
    world.step(kFrame);
    if (c.changeWhilePlaying) audio.setGroupVolume(c.changed, c.groupVolume);
    EXPECT_FLOAT_EQ(deviceGain(), c.heard);
    EXPECT_TRUE(s.isPlaying());  // a silent group is not a stopped one
    s.stop();
    world.destroyNow(s.gameObject());
  }
}

TEST_F(SoundGroupTest, AGroupVolumeLeavesTheListenerVolumeAsTheMaster) {
  AudioSource& s = looping("music", SoundGroup::Music, 1);
  audio.setListenerVolume(0);
  s.play();
  audio.setGroupVolume(SoundGroup::Music, 0.5f);
  EXPECT_FLOAT_EQ(listenerGain, 0);
  EXPECT_FLOAT_EQ(deviceGain(), 0.5f);
  audio.setListenerVolume(1);
  EXPECT_FLOAT_EQ(listenerGain, 1);
  EXPECT_FLOAT_EQ(deviceGain(), 0.5f);
}

// Moving a playing source to another group is heard at once, and so is its own volume later.
TEST_F(SoundGroupTest, ASourceMovedToAnotherGroupTakesThatGroupsVolume) {
  audio.setGroupVolume(SoundGroup::Voice, 0);
  AudioSource& s = looping("line", SoundGroup::Effects, 1);
  s.play();
  EXPECT_FLOAT_EQ(deviceGain(), 1);
  s.setGroup(SoundGroup::Voice);
  EXPECT_FLOAT_EQ(deviceGain(), 0);
  audio.setGroupVolume(SoundGroup::Voice, 0.5f);
  s.setVolume(0.5f);
  EXPECT_FLOAT_EQ(deviceGain(), 0.25f);
}

}  // namespace
