/*
 * Runs the game-over screen's entrance, its count-up and its two ways out. ShowHighscore wakes the
 * object that start() put to sleep, launches the delayed tweens and the counting routine, then
 * saves the profile. The tweens animate from an offset or zero scale to the value found in the
 * scene, so an older tween has to be completed before a new one reads that value. OnNext and the
 * back key only dispatch notifications; the mediator acts on them.
 */
#include "rewards/game_over_view.hpp"

#include <string>

#include "app/game_event.hpp"
#include "data/calm_mode.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "locale/text_id_helper.hpp"

namespace game {

namespace {
constexpr float kBackgroundDelay = 0.5f, kBackgroundFade = 1.5f;  // seconds
constexpr float kScoresDelay = 1.0f, kTitleDelay = 1.3f, kPopSeconds = 0.3f;
constexpr float kNextDelay = 1.5f, kNextSlide = 1.0f;
constexpr float kNextDrop = 250;  // canvas pixels below its place
constexpr double kCountUpStart = 1.0, kCountUpStep = 0.1;
constexpr float kNumberPunch = 1.1f;
}  // namespace

int GameOverView::DrawTitleNumber(engine::Random& random, int length) {
  // With length 6 the draw gives 1 to 5; lengths up to 2 leave only 1, so nothing is drawn.
  if (length <= 2) return 1;
  return random.rangeInclusive(1, length - 1);
}

void GameOverView::onAwake() {
  // Keeps the scene's own opacity, since ShowHighscore sets the alpha to 0 and needs to know where
  // the fade ends.
  if (background) backgroundAlpha_ = background->color.a;
}

void GameOverView::start() {
  gameObject().setActive(false);
  if (nextButton) nextButton->setActive(false);
}

void GameOverView::ShowHighscore() {
  engine::TweensB& tweens = world().service<engine::TweensB>();
  if (titleText) {
    titleText->textID = "success" + std::to_string(DrawTitleNumber(world().random(), titlesentancecLength));
    // Switched off and on so that the helper is enabled afresh with the new id.
    titleText->setEnabled(false);
    titleText->setEnabled(true);
  }
  gameObject().setActive(true);
  dispatcher().dispatch(SHOW_GAME_OVER_CHARACTER);

  if (engine::UiImage* image = background.get()) {
    image->gameObject().setActive(true);
    tweens.kill(*image);
    image->color.a = 0;
    engine::Ref<engine::UiImage> ref(image);
    tweens
        .value(*image, 0.0f, backgroundAlpha_, kBackgroundFade,
               [ref](float a) {
                 if (ref) ref->color.a = a;
               })
        .setDelay(kBackgroundDelay);
  }
  engine::log::info("GameOver HighScore Value " + std::to_string(userState->currentHighscore));
  if (bestScore) bestScore->text = std::to_string(userState->currentHighscore);
  if (highscore) highscore->text = "";

  auto popIn = [&tweens](engine::GameObject* o, float delay) {
    if (!o) return;
    // Completing the old pop restores full scale first. Killed halfway, it would leave a smaller
    // scale, which from() would take as the new target.
    tweens.kill(o->transform(), true);
    tweens.scale(o->transform(), 0.0f, kPopSeconds).from().setEase(engine::Ease::OutBack).setDelay(delay);
  };
  popIn(highScoreContainer.get(), kScoresDelay);
  popIn(title.get(), kTitleDelay);
  if (engine::GameObject* next = nextButton.get()) {
    next->setActive(true);
    engine::Transform& t = next->transform();
    tweens.kill(t, true);
    tweens.moveLocalY(t, t.localPosition().y + kNextDrop, kNextSlide).from().setDelay(kNextDelay);
  }
  // A count still running from an earlier opening would write to the same label.
  stopRoutine(countUp_);
  countUp_ = startRoutine(AnimateHighscore());

  // Raises the stored value, never lowers it, and does so before Save so that the new value is
  // written.
  if (userState->prevOldHighscore < userState->currentHighscore)
    userState->prevOldHighscore = userState->currentHighscore;
  if (Language::Of(world()).GetCurrent() == "de" && playWinningSound) playWinningSound->Raise();
  storage->Save(*userState);
}

// The step grows by one each time. For a height of 7 it shows 0 at 1.1 s, then 1, 3 and 6; the
// next number, 10, is past the height, so 7 appears at 1.5 s and the routine ends.
engine::Routine GameOverView::AnimateHighscore() {
  const int S = gameModel->currentHight;
  int shown = 0, step = 1;
  co_await engine::WaitSeconds{kCountUpStart};
  while (true) {
    co_await engine::WaitSeconds{kCountUpStep};
    if (shown > S) {  // the last number stays up its 0.1 s too before the height replaces it
      if (highscore) highscore->text = std::to_string(S);
      co_return;
    }
    if (engine::Label* label = highscore.get()) {
      label->text = std::to_string(shown);
      engine::TweensB& tweens = world().service<engine::TweensB>();
      // Brings the label back to its normal scale, or the swells of successive numbers would build
      // on each other.
      tweens.kill(label->transform(), true);
      // Each number swells in as it counts, except in calm mode.
      const float punch = 1 + (kNumberPunch - 1) * CalmMode::Of(world()).punch;
      if (punch > 1) tweens.scale(label->transform(), punch, float(kCountUpStep)).from();
    }
    shown += step;
    step += 1;
  }
}

void GameOverView::OnNext() {
  stopRoutine(countUp_);
  dispatcher().dispatch(LOTTERY);
}

void GameOverView::CheckBackButton() {
  if (!backKey.Held(world(), gameObject().activeInHierarchy())) return;
  // The run is cleared before HOME goes out, so listeners find the model already reset.
  gameModel->Reset();
  if (stopPalingSound) stopPalingSound->Raise();
  dispatcher().dispatch(HOME);
}

void GameOverView::onDisable() {
  if (background) background->gameObject().setActive(false);
  if (titleText) titleText->setEnabled(false);
  backKey.Clear();
}

}  // namespace game
