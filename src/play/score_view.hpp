// The score label of the play interface: the tower height of the run as plain digits.
#pragma once

#include <string>

#include "engine/core/object.hpp"
#include "engine/text/label.hpp"
#include "framework/view.hpp"

namespace game {

class ScoreView : public fw::View {
 public:
  engine::Ref<engine::Label> currentHight;  ///< the label showing the score

  void ShowScore(int score);
  /// The label's text ("" without a label).
  std::string ShownText() const;
  /// Slides the score off the top of the screen: `pixels` up over `seconds` (engine B).
  void MoveUp(float pixels, float seconds);
};

}  // namespace game
