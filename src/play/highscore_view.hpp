// The highscore marker: a banner standing in the world at the height of the best tower so far,
// with a cheer and confetti when the tower first builds past it in a run.
#pragma once

#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class HighscoreView : public fw::View {
 public:
  /// Best heights of this many world units or fewer get no marker and no celebration.
  static constexpr int MIN_MARKED_HIGHSCORE = 10;
  /// Seconds between the cheer and the confetti.
  static constexpr float CONFETTI_DELAY = 0.05f;

  engine::Ref<engine::GameObject> swag;          ///< the visible marker
  engine::Ref<engine::ParticleSystem> confetti;  ///< played in celebration
  engine::Ref<engine::AudioSource> yeahSound;    ///< cheering

  /// Above the minimum: shows the marker with the view at y = highscore (x and z kept).
  void ShowMarker(int highscore);
  void HideMarker();
  /// Above the minimum and with the marker shown: "Party", the cheer, then the confetti.
  void Celebrate(int highscore);
  /// Stops the cheer and hides the confetti.
  void StopCelebration();

  bool MarkerShown() const;

 private:
  engine::Routine ConfettiLater();
};

}  // namespace game
