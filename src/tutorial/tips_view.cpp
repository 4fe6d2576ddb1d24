/*
 * Runs a tip as a routine: wait, pick the card, clear and save its flag, then slow the clock and
 * stop it. `showTip` marks the stretch from the card's appearance to its closing, and both closing
 * and cancelling depend on it.
 */
#include "tutorial/tips_view.hpp"

#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void TipsView::ShowTip() {
  if (!userState) return;
  const int runCount = userState->sessions;
  if (!userState->isFirstTip && !userState->isSecondip) return;
  startRoutine(ShowTipRoutine(runCount));
}

engine::Routine TipsView::ShowTipRoutine(int runCount) {
  co_await engine::WaitSeconds{TIP_DELAY};
  engine::GameObject* card = nullptr;
  // With a count of 1 and the first flag set, the wider card is due; if neither case fits, both
  // flags stay as they are.
  if (runCount == 1 && userState->isFirstTip) {
    card = buildWider.get();
    setActive(background, true);
    userState->isFirstTip = false;
  } else if (runCount == 2 && userState->isSecondip) {
    card = buildSlower.get();
    setActive(background, true);
    userState->isSecondip = false;
  } else {
    co_return;
  }
  if (storage) storage->Save(*userState);

  if (card) {
    card->setActive(true);
    // Game time is about to stand still: the card pops in on real time.
    if (auto* tweens = world().findService<engine::TweensB>())
      tweens->scale(card->transform(), 0.0f, POP_SECONDS).from().setEase(engine::Ease::OutBack).setIgnoreTimeScale();
  }
  if (auto* s = showSound.get()) s->play();
  showTip = true;
  engine::Clock& clock = world().clock();
  clock.timeScale = ENTER_TIME_SCALE;
  co_await engine::WaitSeconds{ENTER_SECONDS};
  clock.timeScale = 0;
}

void TipsView::OnClose() {
  if (!showTip) return;
  world().clock().timeScale = 1;
  showTip = false;
  if (auto* s = clickSound.get()) s->play();
  setActive(buildWider, false);
  setActive(buildSlower, false);
  setActive(background, false);
  // After a close during the slow entrance, the routine would otherwise resume and set the time
  // scale to 0 with no card left to close.
  stopAllRoutines();
}

void TipsView::CancelPending() {
  // Once a card is up the routine must go on to stop the clock, so only a waiting one is dropped.
  if (!showTip) stopAllRoutines();
}

void TipsView::update() {
  const auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown() || !showTip) return;
  engine::log::info("In Tips View");
  OnClose();
}

}  // namespace game
