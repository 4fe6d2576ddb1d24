// Keyframe tracks shared by skeleton animations, animator clips and their events.
// A key's curve shapes the segment from that key to the next one. Times are seconds of
// animation time (game time multiplied by the animation's rate).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Curve : uint8_t {
  Linear,
  Stepped,  ///< holds this key's value until the next key
  EaseIn,   ///< quadratic
  EaseOut,
  EaseInOut,
};

/// Shapes t in [0, 1] by the curve (stepped gives 0).
float applyCurve(Curve curve, float t);

template <class T>
struct Keyframe {
  float time = 0;  ///< seconds from the start of the animation
  T value{};
  Curve curve = Curve::Linear;
};

namespace detail {
inline float blend(float a, float b, float t) { return lerp(a, b, t); }
inline Vec3 blend(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }
inline bool blend(bool a, bool, float) { return a; }  // visibility never blends
}  // namespace detail

/// Keys sorted by time. Before the first key the first value holds, after the last the last.
template <class T>
struct KeyTrack {
  std::vector<Keyframe<T>> keys;

  bool empty() const { return keys.empty(); }
  float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
  KeyTrack& add(float time, T value, Curve curve = Curve::Linear) {
    Keyframe<T> key{time, value, curve};
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<T>& k) { return t < k.time; });
    keys.insert(at, key);
    return *this;
  }
  T sample(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    const Keyframe<T>& a = *(next - 1);
    const Keyframe<T>& b = *next;
    const float span = b.time - a.time;
    const float u = span > 0 ? (time - a.time) / span : 1.0f;
    return detail::blend(a.value, b.value, applyCurve(a.curve, u));
  }
};

/// Keyed channels of one transform, relative to its rest (set-up) pose: the position is an
/// offset in local units, the rotation an added angle in degrees (not wrapped, so a key of 720
/// spins twice), the scale a factor per axis, alpha 0..1 (written through the alpha writer).
struct PoseTracks {
  KeyTrack<Vec3> position;
  KeyTrack<float> rotation;
  KeyTrack<Vec3> scale;
  KeyTrack<float> alpha;

  float endTime() const { return std::max({position.endTime(), rotation.endTime(), scale.endTime(), alpha.endTime()}); }
};

/// A named moment inside an animation (a throw's release, a footstep).
struct AnimationEvent {
  float time = 0;  ///< seconds from the start of the animation
  std::string name;
};

/// Calls fn(event) for every event passed when the animation time moves from `from` to `to`
/// (from < time <= to; an event at 0 fires when the animation starts, from < 0). Looping
/// animations fire each event once per cycle passed.
template <class Fn>
void forEachEventPassed(const std::vector<AnimationEvent>& events, float from, float to, float duration, bool loop,
                        Fn&& fn) {
  if (events.empty() || to <= from) return;
  if (!loop || duration <= 0) {
    for (const auto& e : events)
      if (e.time > from && e.time <= to) fn(e);
    return;
  }
  // Walk cycle by cycle; the number of cycles in one frame is small.
  float cycleStart = std::floor(std::max(from, 0.0f) / duration) * duration;
  if (from < 0) cycleStart = 0, from = -1e-6f;
  for (int guard = 0; cycleStart <= to && guard < 64; ++guard, cycleStart += duration)
    for (const auto& e : events) {
      const float t = cycleStart + e.time;
      if (t > from && t <= to) fn(e);
    }
}

}  // namespace engine
