#include "engine/audio/audio_clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/background_workers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/once_job.hpp"
#include "engine/storage/regular_file.hpp"
#include "engine/storage/resources.hpp"

namespace engine {

namespace {

// Two threads decode a scene's clips in about half the time, and leave the other cores to the
// window and the drawing.
constexpr int kDecodeThreads = 2;

// Ten minutes of stereo at 48 kHz: the game's longest clip is a minute of music, so a file that
// claims more is damaged, and its claim must not size a buffer.
constexpr sf_count_t kLongestClipSamples = sf_count_t(600) * 48000 * 2;
constexpr sf_count_t kChunkFrames = 4096;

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

/// What the background decode of one file shares with its clip. The results are written by
/// whoever runs `job`, and read once it is done.
struct AudioClip::Decode {
  std::string file;
  bool wantsSamples = true;
  OnceJob job;

  float seconds = 0;
  int channels = 1;
  int sampleRate = 44100;
  PcmData pcm;
  std::string problem;  ///< why the file plays silently; empty when it decoded

  // Every file is decoded whole, also for a device that only needs its length: the frame
  // count in a file's header is a claim, and a damaged file (an interrupted copy) claims
  // nothing or too much. Headless runs so meet each file as the window does.
  void decode() {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) return fail(sf_strerror(nullptr));
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closing(sf, sf_close);
    if (info.samplerate <= 0 || info.channels <= 0) return fail("it has no sample rate or no channels");
    // libsndfile gives the largest count when the file's end was never written: it is cut short.
    if (info.frames == SF_COUNT_MAX) return fail("its length is unknown (the file is cut short)");
    if (info.frames <= 0) return fail("it holds no sound");
    if (info.frames > kLongestClipSamples / info.channels)
      return fail("it claims " + std::to_string(info.frames / info.samplerate) + " s, longer than any clip");
    std::vector<int16_t> samples;
    samples.reserve(size_t(info.frames) * size_t(info.channels));
    std::vector<int16_t> chunk(size_t(kChunkFrames) * size_t(info.channels));
    sf_count_t got = 0;
    while (got < info.frames) {
      const sf_count_t n = sf_readf_short(sf, chunk.data(), std::min<sf_count_t>(kChunkFrames, info.frames - got));
      if (n <= 0) break;
      samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(n * info.channels));
      got += n;
    }
    if (got < info.frames)
      return fail("it ends after " + std::to_string(got) + " of its " + std::to_string(info.frames) + " frames");
    seconds = float(double(got) / info.samplerate);
    channels = info.channels;
    sampleRate = info.samplerate;
    pcm.channels = info.channels;
    pcm.sampleRate = info.samplerate;
    if (wantsSamples) {
      pcm.samples = std::move(samples);
      downmix(pcm.samples, pcm.channels);
    }
  }

 private:
  void fail(std::string why) { problem = std::move(why); }
};

std::string soundFileProblem(const std::string& file) {
  if (std::string why = whyNotARegularFile(file); !why.empty()) return why;
  AudioClip::Decode decode;
  decode.file = file;
  decode.wantsSamples = false;
  decode.decode();
  return decode.problem;
}

AudioClip::AudioClip(std::string name, std::shared_ptr<Decode> decode, AudioClips* owner)
    : name_(std::move(name)), decode_(std::move(decode)), owner_(owner) {}

AudioClip::~AudioClip() = default;

float AudioClip::length() const {
  settle();
  return seconds_;
}
int AudioClip::channels() const {
  settle();
  return channels_;
}
int AudioClip::sampleRate() const {
  settle();
  return sampleRate_;
}
bool AudioClip::empty() const {
  settle();
  return buffer_ == 0 || seconds_ <= 0;
}
AudioBufferId AudioClip::buffer() const {
  settle();
  return buffer_;
}
bool AudioClip::ready() const { return decode_ == nullptr; }

void AudioClip::settle() const {
  if (!decode_) return;
  Decode& d = *decode_;
  // Needed now: a decode no worker has begun runs here rather than waiting its turn.
  d.job.runOrWait([&d] { d.decode(); });
  owner_->upload(*this, d);
  decode_.reset();
}

void AudioClip::abandon() const { decode_.reset(); }

AudioClips::AudioClips(const Resources& resources, AudioBackend& backend, BackgroundJobs jobs)
    : resources_(resources), backend_(backend), jobs_(std::move(jobs)) {
  if (!jobs_) workers_ = std::make_unique<BackgroundWorkers>(kDecodeThreads);
}

AudioClips::~AudioClips() {
  workers_.reset();  // the decodes under way finish; the rest never start
  for (auto& [path, clip] : clips_) {
    if (!clip->ready()) clip->abandon();
    else if (clip->buffer() != 0)
      backend_.destroyBuffer(clip->buffer());
  }
}

ClipRef AudioClips::load(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::string file, unreadable;
  for (const char* ext : {".ogg", ".wav", ""}) {
    const std::string candidate = path + ext;
    if (candidate.empty() || !resources_.exists(candidate)) continue;
    // Only a regular file is opened: a named pipe would hold its decode up for ever.
    if (std::string why = whyNotARegularFile(resources_.pathOf(candidate)); !why.empty()) {
      if (unreadable.empty()) unreadable = "\"" + candidate + "\" cannot be read: " + why;
      continue;
    }
    file = resources_.pathOf(candidate);
    break;
  }
  ClipRef clip;
  if (file.empty()) {
    log::warning("audio: no sound file for \"" + path + "\"" + (unreadable.empty() ? "" : " (" + unreadable + ")") +
                 "; it plays silently");
    clip = std::make_shared<const AudioClip>(path, 0.0f, 1, 44100, 0);
  } else {
    auto decode = std::make_shared<AudioClip::Decode>();
    decode->file = file;
    decode->wantsSamples = backend_.wantsSamples();
    clip = ClipRef(new AudioClip(path, decode, this));
    pending_.push_back(clip);
    auto job = [decode] { decode->job.runIfQueued([&] { decode->decode(); }); };
    if (jobs_) jobs_(std::move(job));
    else
      workers_->run(std::move(job));
  }
  clips_.emplace(path, clip);  // empty clips too: the warning is given once
  return clip;
}

void AudioClips::uploadDecoded() {
  for (const ClipRef& clip : pending_)
    if (!clip->ready() && clip->decode_->job.done()) clip->settle();
  std::erase_if(pending_, [](const ClipRef& clip) { return clip->ready(); });
}

size_t AudioClips::pending() const {
  return size_t(std::count_if(pending_.begin(), pending_.end(), [](const ClipRef& clip) { return !clip->ready(); }));
}

void AudioClips::upload(const AudioClip& clip, AudioClip::Decode& decoded) const {
  if (!decoded.problem.empty()) {
    log::warning("audio: cannot read \"" + decoded.file + "\": " + decoded.problem + "; it plays silently");
    return;
  }
  const AudioBufferId buffer = backend_.createBuffer(decoded.pcm, decoded.seconds);
  decoded.pcm = {};  // the device has its own copy
  if (buffer == 0) {
    log::warning("audio: the device refused \"" + decoded.file + "\"; it plays silently");
    return;
  }
  clip.seconds_ = decoded.seconds;
  clip.channels_ = decoded.channels;
  clip.sampleRate_ = decoded.sampleRate;
  clip.buffer_ = buffer;
}

}  // namespace engine
