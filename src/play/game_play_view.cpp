#include "play/game_play_view.hpp"

#include "app/game_event.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void GamePlayView::onAwake() {
  if (auto* c = content.get()) c->setActive(true);
}

void GamePlayView::inject(fw::Injector& in) { user_ = in.find<UserState>(); }

void GamePlayView::start() {
  if (auto* ui = GamePlayUI.get()) ui->setActive(false);
  if (auto* baby = babyModel.get()) baby->setActive(false);
}

void GamePlayView::update() {
  const auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown() || backButtonPressed) return;
  const engine::GameObject* ui = GamePlayUI.get();
  if (!ui || !ui->activeInHierarchy()) return;
  if (!user_ || user_->isFirstSessionGamePlay || !canEnablePauseMenu) return;
  // Anything that stopped the clock (the pause screen itself, an intro card) keeps the key.
  if (world().clock().timeScale != 1.0f) return;
  // The clock stops only for a pause screen that answers the request: with none in the scene
  // nothing would ever start it again, so play goes on.
  if (!showPause || showPause->listenerCount() == 0) return;
  backButtonPressed = true;
  world().clock().timeScale = 0;
  if (showPause) showPause->Raise();
  backButtonPressed = false;
}

void GamePlayView::ShowGameStarter() {
  // The engine keeps no downloaded content, so there is no cache to clear here.
  if (auto* p = pauseButten.get()) p->setActive(!(user_ && user_->isFirstSessionGamePlay));
  if (auto* ui = GamePlayUI.get()) ui->setActive(true);
  if (auto* baby = babyModel.get()) baby->setActive(true);
  canEnablePauseMenu = true;
}

void GamePlayView::HideGameStarter() {
  if (auto* ui = GamePlayUI.get()) ui->setActive(false);
  if (auto* baby = babyModel.get()) baby->setActive(false);
  backButtonPressed = false;
  canEnablePauseMenu = false;
}

void GamePlayView::ToggleUI(bool isActive) {
  if (auto* ui = GamePlayUI.get()) ui->setActive(isActive);
  if (auto* baby = babyModel.get()) baby->setActive(isActive);
  if (auto* p = pauseButten.get()) p->setActive(true);
  backButtonPressed = false;
}

void GamePlayView::TogglePauseButton(bool isActive) {
  if (auto* p = pauseButten.get()) p->setActive(isActive);
  canEnablePauseMenu = isActive;
}

void GamePlayView::ShowClouds() { FadeClouds(1, kCloudsInSeconds); }
void GamePlayView::HideClouds() { FadeClouds(0, kCloudsOutSeconds); }

void GamePlayView::FadeClouds(float alpha, float seconds) {
  engine::GameObject* layer = clouds.get();
  if (!layer) return;
  auto* tweens = world().findService<engine::TweensB>();
  for (engine::Renderer* r : layer->getComponentsInChildren<engine::Renderer>(true)) {
    if (!tweens) {
      r->color.a = alpha;
      continue;
    }
    tweens->kill(*r);
    tweens->to<float>(
        *r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, seconds);
  }
}

void GamePlayView::onDestroy() {
  // A highscore is confirmed on the game-over screen; one from a run that never got there goes.
  if (user_) user_->currentHighscore = user_->prevOldHighscore;
}

}  // namespace game
