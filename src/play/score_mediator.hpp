// Keeps the score label in step with the reported tower height and sends it off the screen when
// the run ends.
#pragma once

#include "framework/mediator.hpp"
#include "play/score_view.hpp"

namespace game {

class ScoreMediator : public fw::Mediator<ScoreView> {
 public:
  /// How far the label moves up at game over (canvas pixels) and for how long (seconds).
  static constexpr float GAME_OVER_RISE = 300;
  static constexpr float GAME_OVER_RISE_SECONDS = 1;

  void onRegister() override;

 private:
  void onUpdateScore(const fw::Event& event);
  void onGameOver();
  void onRunStart();
};

}  // namespace game
