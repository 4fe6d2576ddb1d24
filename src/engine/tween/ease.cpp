/*
 * Evaluates easing curves as stateless formulas and translates between curves and their names.
 * evaluateEase clamps the progress first and then picks a formula; the power and bounce families
 * share small helpers. One table serves both name lookups and the list of curves, so a new curve
 * needs a row there as well as a case in the switch. punchWave stands apart from the enum, since
 * its caller sets the number and strength of the swings.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;  // the classic 10 % overshoot of the back curves

// Four pieces of the same parabola, each reaching 1 where it meets the next. Because n is d
// squared, the first piece hits 1 at t = 1 / d. The later ones are centred on 1.5 / d, 2.25 / d
// and 2.625 / d and lifted so that their lowest points are 0.75, 0.9375 and 0.984375.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float inPow(float t, int n) { return std::pow(t, float(n)); }
float outPow(float t, int n) { return 1 - std::pow(1 - t, float(n)); }
// The factor 2^(n - 1) makes the halves meet at 0.5: for n = 3 and t = 0.5 the left formula gives
// 4 * 0.125 and the right one 1 - 1 / 2.
float inOutPow(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, float(n - 1)) * std::pow(t, float(n)) : 1 - std::pow(-2 * t + 2, float(n)) / 2;
}

struct Named {
  Ease ease;
  std::string_view name;
};
// Rows keep the order of the enum, which allEases passes on. The size is written out by hand: with
// a row too few, the last entry would be Linear with an empty name.
constexpr std::array<Named, 33> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::Spring, "Spring"},
    {Ease::Punch, "Punch"},
}};

// Built at compile time with static storage, so the span handed out by allEases never dangles.
constexpr std::array<Ease, kNames.size()> kAll = [] {
  std::array<Ease, kNames.size()> out{};
  for (size_t i = 0; i < kNames.size(); ++i) out[i] = kNames[i].ease;
  return out;
}();

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  // Beyond 0..1 the circle curves would take the root of a negative number, and Spring a
  // fractional power of one, both giving NaN.
  t = clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InQuint: return inPow(t, 5);
    case Ease::OutQuint: return outPow(t, 5);
    case Ease::InOutQuint: return inOutPow(t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The bare formula gives 2^-10, about 0.001, at t = 0; the special case makes the curve start
    // at exactly 0. OutExpo does the same for its end.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
      const float u = 2 * t - 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic: {
      // The sine does not vanish at t = 0, so the ends are returned directly to land on exactly 0
      // and 1.
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t;
      constexpr float c = 2 * kPi / 4.5f;
      const float s = std::sin((20 * t - 11.125f) * c);
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    // The in-curve is the out-curve turned round in both time and value.
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::Spring:
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    case Ease::Punch: {
      // Peaks at about 1 near t = 0.11, then swings back ever smaller; exactly 0 at both ends.
      constexpr float k = 1.79093f;  // scales the first crest (t ≈ 0.09) to 1
      return std::sin(4.5f * kPi * t) * std::exp(-5 * t) * (1 - t) * k;
    }
  }
  return t;
}

std::span<const Ease> allEases() { return kAll; }

std::string_view easeName(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

std::optional<Ease> easeFromName(std::string_view name) {
  // The length test leaves a bare "ease" whole, which then matches no row. "easeOutQuad" is cut to
  // "OutQuad" before the lookup.
  if (name.size() > 4 && equalsIgnoreCase(name.substr(0, 4), "ease")) name.remove_prefix(4);
  for (const Named& n : kNames)
    if (equalsIgnoreCase(n.name, name)) return n.ease;
  return std::nullopt;
}

// With vibrato 2 and elasticity 0.5, t = 0.125 gives 1 * 0.875, while t = 0.375 gives -0.625,
// scaled to -0.3125. A vibrato below 1 counts as one swing.
float punchWave(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const float swings = float(vibrato > 0 ? vibrato : 1);
  const float s = std::sin(2 * kPi * swings * t) * (1 - t);
  return s >= 0 ? s : s * clamp01(elasticity);
}

}  // namespace engine
