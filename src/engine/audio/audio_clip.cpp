#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/clip_stream.hpp"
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

constexpr size_t kChunkFrames = 4096;

// A clip at least this long plays from its file as it goes instead of decoded whole: the
// music (27 s) took a megabyte of the device's memory each, a voice line or a click a few
// dozen kilobytes.
constexpr double kStreamedSeconds = 10;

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
  bool streamed = false;  ///< played from the file as it goes (see kStreamedSeconds)
  std::string problem;  ///< why the file plays silently; empty when it decoded

  // Every file is decoded whole, also for a device that only needs its length or plays it
  // from its file as it goes: the frame count in a file's header is a claim, and a damaged
  // file (an interrupted copy) claims nothing or too much. Headless runs so meet each file as
  // the window does. A long clip for a device is only counted here, not kept.
  void decode() {
    std::unique_ptr<ClipStream> stream = ClipStream::open(file, &problem);
    if (!stream) return;
    const long frames = stream->frames();
    streamed = wantsSamples && double(frames) / stream->sampleRate() >= kStreamedSeconds;
    const bool keep = wantsSamples && !streamed;
    std::vector<int16_t> samples;
    if (keep) samples.reserve(size_t(frames) * size_t(stream->channels()));
    std::vector<int16_t> chunk(kChunkFrames * size_t(stream->channels()));
    long got = 0;
    while (got < frames) {
      const size_t n = stream->read(chunk.data(), std::min<size_t>(kChunkFrames, size_t(frames - got)), false);
      if (n == 0) break;
      if (keep) samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(n) * stream->channels());
      got += long(n);
    }
    if (got < frames)
      return fail("it ends after " + std::to_string(got) + " of its " + std::to_string(frames) + " frames");
    seconds = float(double(got) / stream->sampleRate());
    channels = stream->fileChannels();
    sampleRate = stream->sampleRate();
    pcm.channels = stream->channels();
    pcm.sampleRate = sampleRate;
    if (keep) pcm.samples = std::move(samples);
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
  const AudioBufferId buffer =
      decoded.streamed
          ? backend_.createStream([file = decoded.file] { return ClipStream::open(file); }, decoded.seconds)
          : backend_.createBuffer(decoded.pcm, decoded.seconds);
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
