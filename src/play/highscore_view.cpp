/*
 * Moves the whole view to the highscore's height and shows or hides the banner on it. The banner's
 * visibility doubles as the condition for celebrating, so ShowMarker has to come before Celebrate.
 */
#include "play/highscore_view.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void HighscoreView::ShowMarker(int highscore) {
  if (highscore <= MIN_MARKED_HIGHSCORE) return;
  if (engine::GameObject* marker = swag.get()) marker->setActive(true);
  engine::Vec3 p = transform().position();
  p.y = float(highscore);
  transform().setPosition(p);
}

void HighscoreView::HideMarker() {
  if (engine::GameObject* marker = swag.get()) marker->setActive(false);
}

bool HighscoreView::MarkerShown() const {
  const engine::GameObject* marker = swag.get();
  return marker && marker->activeSelf();
}

void HighscoreView::Celebrate(int highscore) {
  // A run that began without a marker gets no party, even if its new highscore is above the
  // minimum.
  if (highscore <= MIN_MARKED_HIGHSCORE || !MarkerShown()) return;
  engine::log::warning("Party");
  if (engine::AudioSource* cheer = yeahSound.get()) cheer->play();
  startRoutine(ConfettiLater());
}

engine::Routine HighscoreView::ConfettiLater() {
  co_await engine::WaitSeconds{CONFETTI_DELAY};
  if (engine::ParticleSystem* effect = confetti.get()) {
    // StopCelebration deactivates this object, so it has to be switched on again before the effect
    // plays.
    effect->gameObject().setActive(true);
    effect->play();
  }
}

void HighscoreView::StopCelebration() {
  if (engine::AudioSource* cheer = yeahSound.get()) cheer->stop();
  if (engine::ParticleSystem* effect = confetti.get()) effect->gameObject().setActive(false);
}

}  // namespace game
