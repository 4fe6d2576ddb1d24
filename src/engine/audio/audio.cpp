/*
 * Ties sound sources to a backend through a pool of voices. Both constructors end in start, which
 * settles the backend and then builds the clip cache on it. Each frame uploads decoded clips,
 * advances the backend and ticks the sources, in that order, so a source ticks against the current
 * state.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/time/clock.hpp"

namespace engine {

Audio::Audio(const Clock& clock, const Resources& resources, AudioConfig config) : clock_(clock) {
  // The device opens while the rest of the game starts; it says its name once open.
  if (!config.headless) {
    if (!log::verbose()) quietSoundLibraries();
    backend_ = openInBackground(openOpenAlBackend);
  } else {
    log::info("audio: simulated");
  }
  start(resources, {});
}

Audio::Audio(const Clock& clock, const Resources& resources, std::unique_ptr<AudioBackend> backend, BackgroundJobs jobs)
    : clock_(clock), backend_(std::move(backend)) {
  start(resources, std::move(jobs));
}

void Audio::start(const Resources& resources, BackgroundJobs jobs) {
  // A null backend becomes the simulated one, so later code can use backend_ unchecked.
  if (!backend_) backend_ = makeSimulatedBackend();
  backend_->setListenerGain(listenerVolume_);
  clips_ = std::make_unique<AudioClips>(resources, *backend_, std::move(jobs));
}

// Walks a copy of the list, so a change to sources_ cannot upset the loop. Voices go back while
// audio_ is still set.
Audio::~Audio() {
  // Sources normally went with their objects before the services; any left let go now.
  for (AudioSource* s : std::vector<AudioSource*>(sources_)) {
    s->releaseVoice();
    s->audio_ = nullptr;
    s->registered_ = false;
  }
  // Pooled voices are in voices_ too, so this list alone covers them.
  for (VoiceId v : voices_) backend_->destroyVoice(v);
  clips_.reset();  // buffers before the device
  backend_.reset();
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setListenerGain(listenerVolume_);
}

void Audio::setGroupVolume(SoundGroup group, float volume) {
  groupVolumes_[soundGroupIndex(group)] = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* s : sources_) {
    if (s->group() == group) s->applyGain();
  }
}

void Audio::beginFrame() {
  clips_->uploadDecoded();
  const float dt = clock_.unscaledDeltaTime;
  backend_->advance(dt);
  for (AudioSource* s : sources_) s->tick(dt);
}

void Audio::add(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Audio::remove(AudioSource* source) { std::erase(sources_, source); }

VoiceId Audio::acquireVoice() {
  if (!freeVoices_.empty()) {
    const VoiceId v = freeVoices_.back();
    freeVoices_.pop_back();
    return v;
  }
  // Reached only when the pool is empty. A result of 0 means no voice, and callers must expect it.
  const VoiceId v = backend_->createVoice();
  if (v == 0) {
    if (!warnedNoVoice_) log::warning("audio: the device has no voice left; some sounds stay silent");
    warnedNoVoice_ = true;
    return 0;
  }
  voices_.push_back(v);
  return v;
}

// Release a voice once per acquire: a second push would let two sources share it.
void Audio::releaseVoice(VoiceId voice) {
  if (voice == 0) return;
  backend_->stop(voice);
  backend_->setBuffer(voice, 0);
  freeVoices_.push_back(voice);
}

}  // namespace engine
