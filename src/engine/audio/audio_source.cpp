/*
 * Turns play, pause and stop requests into calls on one device voice, which is taken from the
 * Audio service at a start and given back on stop, on destruction or once the clip has ended. A
 * start happens at once, after a countdown in delay_, or when a clip still decoding becomes ready;
 * tick moves the last two on, and all three go through startVoice. Being paused lies over these
 * states and freezes them. Volume, pitch and loop are kept here, so they can be set without a
 * voice and are applied at the next start.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

AudioSource::~AudioSource() {
  // Normally onDestroy did this; a source destroyed before it ever woke did not get one.
  releaseVoice();
  if (audio_ && registered_) audio_->remove(this);
}

Audio* AudioSource::audio() {
  if (!audio_) {
    audio_ = world().findService<Audio>();
    if (!audio_ && !warnedNoAudio_) {
      log::error("audio: no Audio service in the world; \"" + gameObject().name() + "\" stays silent");
      warnedNoAudio_ = true;
    }
  }
  if (audio_ && !registered_) {
    audio_->add(this);
    registered_ = true;
  }
  return audio_;
}

void AudioSource::setClip(ClipRef clip) {
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyGain();
}

void AudioSource::setGroup(SoundGroup group) {
  group_ = group;
  applyGain();
}

void AudioSource::applyGain() {
  if (voice_) audio_->backend().setGain(voice_, volume_ * audio_->groupVolume(group_));
}

void AudioSource::setPitch(float pitch) {
  pitch_ = pitch;
  if (voice_) audio_->backend().setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (voice_) audio_->backend().setLooping(voice_, loop_);
}

bool AudioSource::ensureVoice() {
  if (voice_) return true;
  Audio* a = audio();
  if (!a) return false;
  voice_ = a->acquireVoice();
  // A newly acquired voice counts as having no buffer, which makes startVoice attach the clip's.
  voiceBuffer_ = 0;
  return voice_ != 0;
}

bool AudioSource::silentClip() {
  if (!clip_ || !audio()) return true;
  // Asking empty() would wait for the decode, so on a device an unready clip is reported as not
  // silent; simulated sound goes on and waits.
  if (!clip_->ready() && !audio_->simulated()) return false;
  return clip_->empty();
}

void AudioSource::startVoice() {
  // Cleared before any return, so a silent clip does not count as scheduled and tick does not
  // start it again.
  delay_ = -1;
  waitingForClip_ = false;
  if (silentClip()) return;
  if (!clip_->ready()) {
    waitingForClip_ = true;  // tick starts it once the clip is on the device
    return;
  }
  if (!ensureVoice()) return;
  AudioBackend& b = audio_->backend();
  // The device takes a buffer only while the voice is stopped; stopping also rewinds, so a
  // repeated play() starts from 0.
  b.stop(voice_);
  if (voiceBuffer_ != clip_->buffer()) {
    b.setBuffer(voice_, clip_->buffer());
    voiceBuffer_ = clip_->buffer();
  }
  applyGain();
  b.setPitch(voice_, pitch_);
  b.setLooping(voice_, loop_);
  b.play(voice_);
}

void AudioSource::releaseVoice() {
  if (!voice_) return;
  if (audio_) audio_->releaseVoice(voice_);
  voice_ = 0;
  voiceBuffer_ = 0;
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) return;  // an inactive source does not play
  paused_ = pausedByDisable_ = false;
  startVoice();
}

void AudioSource::playDelayed(float seconds) {
  if (seconds <= 0) return play();
  if (!isActiveAndEnabled()) return;
  stop();
  if (silentClip()) return;
  delay_ = seconds;
}

void AudioSource::pause() {
  if (paused_) return;
  // A pending start counts as playing too, so it can be paused before there is a voice.
  if (!isPlaying()) return;
  paused_ = true;
  if (voice_) audio_->backend().pause(voice_);
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = pausedByDisable_ = false;
  // Only a paused voice is resumed; a pending start has none, and tick carries it on.
  if (voice_ && audio_->backend().state(voice_) == VoiceState::Paused) audio_->backend().play(voice_);
}

void AudioSource::stop() {
  delay_ = -1;
  waitingForClip_ = false;
  paused_ = pausedByDisable_ = false;
  releaseVoice();
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (delay_ >= 0 || waitingForClip_) return true;  // scheduled counts as playing
  return voice_ && audio_->backend().state(voice_) == VoiceState::Playing;
}

float AudioSource::time() const { return voice_ ? audio_->backend().offset(voice_) : 0; }

void AudioSource::setTime(float seconds) {
  if (voice_) audio_->backend().setOffset(voice_, seconds);
}

void AudioSource::tick(float seconds) {
  if (paused_) return;
  if (delay_ >= 0) {
    // With playDelayed(0.05) and frames of 0.02 s, delay_ goes 0.03, 0.01, -0.01, and the third
    // tick starts the clip.
    delay_ -= seconds;
    if (delay_ <= 0) startVoice();
    return;
  }
  if (waitingForClip_) {
    if (clip_->ready()) startVoice();
    return;
  }
  // A finished clip gives its voice back, so a tower of silent bricks holds no device voices.
  if (voice_ && audio_->backend().state(voice_) == VoiceState::Stopped) releaseVoice();
}

void AudioSource::awake() { audio(); }

void AudioSource::onEnable() {
  if (playOnAwake) {
    play();
  } else if (pausedByDisable_) {
    unPause();
  }
}

void AudioSource::onDisable() {
  // A source already paused by pause() returns here, so pausedByDisable_ stays false and
  // reactivating does not resume it.
  if (!isPlaying()) return;
  pause();
  pausedByDisable_ = true;
}

void AudioSource::onDestroy() {
  stop();
  if (audio_ && registered_) audio_->remove(this);
  registered_ = false;
}

}  // namespace engine
