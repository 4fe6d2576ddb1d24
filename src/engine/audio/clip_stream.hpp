// A sound file read a piece at a time, as interleaved 16-bit samples (one or two channels: a
// wider file is mixed down to mono, as a decoded clip is), so that a long clip (the music)
// plays without its whole decode held in memory. Each voice that plays it reads its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

class ClipStream {
 public:
  /// The file opened for reading, or null with `problem` saying why it plays silently (as a
  /// decoded clip's: no rate or channels, cut short, empty, longer than any clip).
  static std::unique_ptr<ClipStream> open(const std::string& file, std::string* problem = nullptr);
  ~ClipStream();
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  int channels() const { return channels_; }  ///< of the samples read: 1 or 2
  int fileChannels() const { return fileChannels_; }
  int sampleRate() const { return sampleRate_; }
  /// Frames the file claims in its header (read() finds out whether it holds them).
  long frames() const { return frames_; }
  /// The frame the next read starts at.
  long position() const { return position_; }

  /// Up to `frames` frames into `out` (channels() samples each) from the position on; with
  /// `loop` the file's start follows its end. Fewer only where the file ends (0: nothing left).
  size_t read(int16_t* out, size_t frames, bool loop);
  /// Moves the position (clamped to the file).
  void seek(long frame);

 private:
  ClipStream() = default;
  size_t readOnce(int16_t* out, size_t frames);

  sf_private_tag* file_ = nullptr;
  int fileChannels_ = 1, channels_ = 1, sampleRate_ = 44100;
  long frames_ = 0, position_ = 0;
  std::vector<int16_t> wide_;  ///< a file's own frames before they are mixed down
};

}  // namespace engine
