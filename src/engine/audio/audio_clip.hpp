// Sound clips, decoded from the resource folder with libsndfile and kept by path:
// "sounds/click" reads sounds/click.ogg, else sounds/click.wav (or the path as given).
// A clip that cannot be read logs one warning and comes back empty: it plays for 0 seconds,
// that is, a source given it never starts and isPlaying() stays false. So does a damaged one:
// a file cut short, or one that decodes to fewer frames than it claims.
//
// Loading a clip only finds its file; the decoding runs in the background (two worker threads),
// so a scene that names fifty clips is built without waiting for them. `ready()` tells whether
// a clip is decoded and on the device without waiting; everything else about it (its length,
// emptiness, buffer) waits for the decode, taking it over on the calling thread when no worker
// has started it yet. Every call on a clip and on the cache is made on the main thread.
//
// A clip of ten seconds or more (the music) is only read through on a device, to know that it
// holds what it claims, and then plays from its file as it goes (ClipStream): it never sits
// decoded in memory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/backend.hpp"
#include "engine/storage/resources.hpp"

namespace engine {

class AudioClips;
class BackgroundWorkers;

class AudioClip {
 public:
  /// A clip known at once (tests, and the empty clip of a missing file).
  AudioClip(std::string name, float seconds, int channels, int sampleRate, AudioBufferId buffer)
      : name_(std::move(name)), seconds_(seconds), channels_(channels), sampleRate_(sampleRate), buffer_(buffer) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }  ///< the resource path it was loaded by
  float length() const;                              ///< seconds at pitch 1
  int channels() const;
  int sampleRate() const;
  /// True for a clip that could not be read (or has no sound): it plays silently for 0 s.
  bool empty() const;
  /// The device buffer; valid while the Audio service that loaded it exists.
  AudioBufferId buffer() const;
  /// Decoded and handed to the device; never waits.
  bool ready() const;

  struct Decode;  ///< the background half of a clip being decoded

 private:
  friend class AudioClips;
  AudioClip(std::string name, std::shared_ptr<Decode> decode, AudioClips* owner);
  /// Waits for the decode (or does it here) and uploads the samples; then the clip is known.
  void settle() const;
  /// Leaves the clip empty without waiting (its cache is going away).
  void abandon() const;

  std::string name_;
  mutable float seconds_ = 0;
  mutable int channels_ = 1;
  mutable int sampleRate_ = 44100;
  mutable AudioBufferId buffer_ = 0;
  mutable std::shared_ptr<Decode> decode_;  ///< null once the clip is known
  AudioClips* owner_ = nullptr;
};

/// What is wrong with the sound file `file` (a full path) as a clip decodes it: "" when it
/// plays, else why it plays silently ("it is not a regular file", "its length is unknown (the
/// file is cut short)", libsndfile's message). Decodes the whole file on the calling thread.
std::string soundFileProblem(const std::string& file);

/// A shared clip; null means "no clip".
using ClipRef = std::shared_ptr<const AudioClip>;

/// Runs a job in the background. The cache's own is two worker threads; tests give one that
/// keeps the jobs until they run them, to see a clip before and after its decode.
using BackgroundJobs = std::function<void(std::function<void()> job)>;

/// The cache of loaded clips. Owned by the Audio service, which frees the device buffers.
class AudioClips {
 public:
  /// `jobs` empty: the cache's own worker threads decode.
  AudioClips(const Resources& resources, AudioBackend& backend, BackgroundJobs jobs = {});
  ~AudioClips();
  AudioClips(const AudioClips&) = delete;
  AudioClips& operator=(const AudioClips&) = delete;

  /// The clip at `path` (never null); the same object on every call for the same path.
  ClipRef load(const std::string& path);
  size_t size() const { return clips_.size(); }
  /// Hands the clips decoded since the last call to the device; never waits (once a frame).
  void uploadDecoded();
  /// Clips still being decoded or not yet on the device.
  size_t pending() const;

 private:
  friend class AudioClip;
  void upload(const AudioClip& clip, AudioClip::Decode& decoded) const;

  Resources resources_;  // a copy: it is only the folder's path
  AudioBackend& backend_;
  std::unique_ptr<BackgroundWorkers> workers_;
  BackgroundJobs jobs_;
  std::unordered_map<std::string, ClipRef> clips_;
  std::vector<ClipRef> pending_;
};

}  // namespace engine
