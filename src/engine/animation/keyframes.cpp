/*
 * Turns progress through a keyframe segment into the blend factor that KeyTrack::sample uses
 * between two neighbouring keys.
 */
#include "engine/animation/keyframes.hpp"

namespace engine {

float applyCurve(Curve curve, float t) {
  t = clamp01(t);
  switch (curve) {
    case Curve::Linear: return t;
    case Curve::Stepped: return 0;
    case Curve::EaseIn: return t * t;
    case Curve::EaseOut: return t * (2 - t);
    // The halves meet at 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
    case Curve::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace engine
