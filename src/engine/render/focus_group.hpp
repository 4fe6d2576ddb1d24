// The buttons under this object are visited by the keyboard and pad focus in a loop rather than
// by where they sit: left and right step one place along their order under it, up and down
// `rowLength` places, round the ends; the focus comes in at a random one of them. Each step is
// then a shuffle that loses no place, so whoever presses without looking lands on every button
// of the group as often as on any other, however they press (a keypad that a random mash must
// not answer more often than random taps).
#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class FocusGroup : public Component {
 public:
  int rowLength = 3;
};

}  // namespace engine
