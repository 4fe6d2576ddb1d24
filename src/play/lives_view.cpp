/*
 * Draws the lives as full or empty hearts and grants the waiting extra life, writing it into the
 * GameModel.
 */
#include "play/lives_view.hpp"


#include "data/counter.hpp"
#include "data/game_model.hpp"
#include "data/user_state.hpp"
#include "engine/app/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

// Enabling marks a new run: the extra life may be granted again and the shortcut works again.
void LivesView::onEnable() {
  canGainLive = false;
  runOver = false;
}

void LivesView::update() {
  const auto* platform = world().findService<engine::Platform>();
  if (!platform || !platform->developmentMode() || runOver) return;
  const auto* input = world().findService<engine::Input>();
  if (input && input->keyDown(engine::Key::A)) dispatcher().dispatch(GAME_OVER);
}

void LivesView::UpdateHearts(GameModel& model, const UserState& user) {
  const int slots = int(hearts.size());
  // With 4 slots and 3 lives, the first loss leaves 2; as 2 < 3 it goes back to 3, and canGainLive
  // blocks a second grant.
  if (user.haveExtraLive && !canGainLive && model.currentLives < slots - 1) {
    model.currentLives = countUp(model.currentLives);
    canGainLive = true;
  }
  // The last slot stays as it is until the extra life has been granted.
  const int k = slots - 1 + (canGainLive ? 1 : 0);
  for (int i = 0; i < k; ++i)
    if (Heart* h = hearts[size_t(i)].get()) h->setActive(i < model.currentLives);
}

void LivesView::SetAllActive() {
  for (auto& ref : hearts)
    if (Heart* h = ref.get()) h->setActive(true);
}

}  // namespace game
