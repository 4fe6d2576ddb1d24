// How the play bot's hand plays: today's exact bot, or the unsteady hand of a child or the quick
// one of a grown-up. A skill names how long the bot takes to react, how far it misses, how much
// a drag overshoots, how often a brick is let down unsteered and how it meets the villain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

struct Skill {
  std::string name = "exact";
  double reaction = 0;      ///< seconds from a new brick to the first drag (the mean; it varies)
  float aimError = 0;       ///< world units: spread of where the bot means to drop a brick
  float overshoot = 0;      ///< share of the way to the aim that a drag carries past it
  double correction = 0;    ///< seconds the finger rests after an overshoot before it comes back
  float noSteer = 0;        ///< chance that a brick is let down without any steering
  float sidePixels = 24;    ///< fastest sideways drag, pixels per frame
  bool pushDown = true;     ///< drags an aligned brick down while it is well above the tower
  double heroReaction = 3;  ///< seconds from the hero button's offer to the press
  float heroIgnore = 0;     ///< chance that a villain's visit goes by without calling the baby
  float tapError = 0;       ///< pixels: spread of the taps on a villain
  double throwGap = 0.6;    ///< seconds between taps on the villain

  bool exact() const { return name == "exact"; }
};

/// The skill of a name in skillNames(); nothing for any other.
std::optional<Skill> skillNamed(std::string_view name);
/// "exact", "four" (a four-year-old), "six" (a six-year-old), "grown-up".
const std::vector<std::string>& skillNames();

}  // namespace bot
