#include "engine/audio/audio_clip.hpp"

#include <sndfile.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace engine {

namespace {

// OpenAL plays mono and stereo only; anything wider is mixed down to mono.
void downmix(std::vector<int16_t>& samples, int& channels) {
  if (channels <= 2) return;
  const size_t frames = samples.size() / size_t(channels);
  for (size_t f = 0; f < frames; ++f) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) sum += samples[f * size_t(channels) + size_t(c)];
    samples[f] = int16_t(sum / channels);
  }
  samples.resize(frames);
  channels = 1;
}

}  // namespace

AudioClips::~AudioClips() {
  for (auto& [path, clip] : clips_)
    if (clip->buffer() != 0) backend_.destroyBuffer(clip->buffer());
}

ClipRef AudioClips::load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  ClipRef clip = decode(path);
  clips_.emplace(path, clip);  // empty clips too: the warning is given once
  return clip;
}

ClipRef AudioClips::decode(const std::string& path) {
  auto emptyClip = [&] { return std::make_shared<const AudioClip>(path, 0.0f, 1, 44100, 0); };
  std::string file;
  for (const char* ext : {".ogg", ".wav", ""}) {
    const std::string candidate = path + ext;
    if (!candidate.empty() && resources_.exists(candidate) &&
        std::filesystem::is_regular_file(resources_.pathOf(candidate))) {
      file = resources_.pathOf(candidate);
      break;
    }
  }
  if (file.empty()) {
    log::warning("audio: no sound file for \"" + path + "\"; it plays silently");
    return emptyClip();
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf || info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) {
    log::warning("audio: cannot read \"" + file + "\": " + sf_strerror(sf) + "; it plays silently");
    if (sf) sf_close(sf);
    return emptyClip();
  }
  float seconds = float(double(info.frames) / info.samplerate);
  PcmData pcm;
  pcm.channels = info.channels;
  pcm.sampleRate = info.samplerate;
  if (backend_.wantsSamples()) {
    pcm.samples.resize(size_t(info.frames) * size_t(info.channels));
    const sf_count_t got = sf_readf_short(sf, pcm.samples.data(), info.frames);
    pcm.samples.resize(size_t(std::max<sf_count_t>(got, 0)) * size_t(info.channels));
    seconds = float(double(std::max<sf_count_t>(got, 0)) / info.samplerate);  // what was really read
    downmix(pcm.samples, pcm.channels);
  }
  sf_close(sf);
  const AudioBufferId buffer = backend_.createBuffer(pcm, seconds);
  if (buffer == 0) {
    log::warning("audio: the device refused \"" + file + "\"; it plays silently");
    return emptyClip();
  }
  return std::make_shared<const AudioClip>(path, seconds, info.channels, info.samplerate, buffer);
}

}  // namespace engine
