// Sound clips, decoded from the resource folder with libsndfile and kept by path:
// "sounds/click" reads sounds/click.ogg, else sounds/click.wav (or the path as given).
// A clip that cannot be read logs one warning and comes back empty: it plays for 0 seconds,
// that is, a source given it never starts and isPlaying() stays false.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/backend.hpp"
#include "engine/storage/resources.hpp"

namespace engine {


class AudioClip {
 public:
  AudioClip(std::string name, float seconds, int channels, int sampleRate, AudioBufferId buffer)
      : name_(std::move(name)), seconds_(seconds), channels_(channels), sampleRate_(sampleRate), buffer_(buffer) {}

  const std::string& name() const { return name_; }  ///< the resource path it was loaded by
  float length() const { return seconds_; }          ///< seconds at pitch 1
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  /// True for a clip that could not be read (or has no sound): it plays silently for 0 s.
  bool empty() const { return buffer_ == 0 || seconds_ <= 0; }
  /// The device buffer; valid while the Audio service that loaded it exists.
  AudioBufferId buffer() const { return buffer_; }

 private:
  std::string name_;
  float seconds_;
  int channels_;
  int sampleRate_;
  AudioBufferId buffer_;
};

/// A shared clip; null means "no clip".
using ClipRef = std::shared_ptr<const AudioClip>;

/// The cache of loaded clips. Owned by the Audio service, which frees the device buffers.
class AudioClips {
 public:
  AudioClips(const Resources& resources, AudioBackend& backend) : resources_(resources), backend_(backend) {}
  ~AudioClips();
  AudioClips(const AudioClips&) = delete;
  AudioClips& operator=(const AudioClips&) = delete;

  /// The clip at `path` (never null); the same object on every call for the same path.
  ClipRef load(const std::string& path);
  size_t size() const { return clips_.size(); }

 private:
  ClipRef decode(const std::string& path);

  Resources resources_;  // a copy: it is only the folder's path
  AudioBackend& backend_;
  std::unordered_map<std::string, ClipRef> clips_;
};

}  // namespace engine
