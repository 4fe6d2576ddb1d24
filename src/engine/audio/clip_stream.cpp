#include "engine/audio/clip_stream.hpp"

#include <sndfile.h>

#include <algorithm>

namespace engine {

namespace {
// Ten minutes of stereo at 48 kHz: the game's longest clip is a minute of music, so a file that
// claims more is damaged, and its claim must not size a buffer.
constexpr sf_count_t kLongestClipSamples = sf_count_t(600) * 48000 * 2;
}  // namespace

std::unique_ptr<ClipStream> ClipStream::open(const std::string& file, std::string* problem) {
  auto fail = [&](std::string why) -> std::unique_ptr<ClipStream> {
    if (problem) *problem = std::move(why);
    return nullptr;
  };
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return fail(sf_strerror(nullptr));
  std::unique_ptr<ClipStream> stream(new ClipStream);
  stream->file_ = sf;
  if (info.samplerate <= 0 || info.channels <= 0) return fail("it has no sample rate or no channels");
  // libsndfile gives the largest count when the file's end was never written: it is cut short.
  if (info.frames == SF_COUNT_MAX) return fail("its length is unknown (the file is cut short)");
  if (info.frames <= 0) return fail("it holds no sound");
  if (info.frames > kLongestClipSamples / info.channels)
    return fail("it claims " + std::to_string(info.frames / info.samplerate) + " s, longer than any clip");
  stream->fileChannels_ = info.channels;
  stream->channels_ = info.channels <= 2 ? info.channels : 1;  // OpenAL plays mono and stereo only
  stream->sampleRate_ = info.samplerate;
  stream->frames_ = long(info.frames);
  return stream;
}

ClipStream::~ClipStream() {
  if (file_) sf_close(file_);
}

size_t ClipStream::readOnce(int16_t* out, size_t frames) {
  if (fileChannels_ == channels_) {
    const sf_count_t n = sf_readf_short(file_, out, sf_count_t(frames));
    if (n <= 0) return 0;
    position_ += long(n);
    return size_t(n);
  }
  wide_.resize(frames * size_t(fileChannels_));
  const sf_count_t n = sf_readf_short(file_, wide_.data(), sf_count_t(frames));
  if (n <= 0) return 0;
  for (sf_count_t f = 0; f < n; ++f) {
    int sum = 0;
    for (int c = 0; c < fileChannels_; ++c) sum += wide_[size_t(f) * size_t(fileChannels_) + size_t(c)];
    out[f] = int16_t(sum / fileChannels_);
  }
  position_ += long(n);
  return size_t(n);
}

size_t ClipStream::read(int16_t* out, size_t frames, bool loop) {
  size_t got = 0;
  bool wrapped = false;  // a file that gives nothing from its start is not read round and round
  while (got < frames) {
    const size_t n = readOnce(out + got * size_t(channels_), frames - got);
    got += n;
    if (n > 0) wrapped = false;
    if (got == frames) break;
    if (!loop || wrapped) break;
    seek(0);
    wrapped = true;
  }
  return got;
}

void ClipStream::seek(long frame) {
  frame = std::clamp(frame, 0L, frames_);
  const sf_count_t at = sf_seek(file_, sf_count_t(frame), SEEK_SET);
  position_ = at < 0 ? 0 : long(at);
}

}  // namespace engine
