// Easing curves: map the linear progress of a tween (0 at its start, 1 at its end) to the
// share of the way covered. Back, elastic and spring overshoot (leave 0..1 on the way);
// punch starts and ends at 0 and swings around it (a knock that settles back).
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Spring,  ///< overshoots and settles, ends at 1
  Punch,   ///< 0 → about 1 → decaying swings → 0
};

/// The eased value for progress `t` (clamped to 0..1).
float evaluateEase(Ease ease, float t);

/// Every curve, in declaration order.
std::span<const Ease> allEases();
/// "OutQuad"; the reverse of easeFromName.
std::string_view easeName(Ease ease);
/// Reads a curve name from data: "OutQuad", "outQuad", "easeOutQuad" or "easeoutquad" (case
/// and an "ease" prefix are ignored). Nothing for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

/// The decaying swing of a punch: 0 at t = 0 and t = 1, `vibrato` full swings in between whose
/// size falls linearly from 1; the swings back (below 0) are scaled by `elasticity` (0..1).
float punchWave(float t, int vibrato, float elasticity);

}  // namespace engine
