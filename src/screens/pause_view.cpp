#include "screens/pause_view.hpp"

#include "app/scene_names.hpp"
#include "data/config_service.hpp"
#include "data/device_settings.hpp"
#include "data/game_model.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
void playClick(const engine::Ref<engine::AudioSource>& sound) {
  if (auto* s = sound.get()) s->play();
}
}  // namespace

void PauseView::Init() { Hide(); }

void PauseView::Hide() {
  // The leave's routine runs on this object: switching it off now would cancel the leave and
  // leave a screen that refuses every later Show.
  if (exit_.leaving()) return;
  gameObject().setActive(false);
  if (auto* b = backGround.get()) b->setActive(false);
}

void PauseView::Show() {
  if (exit_.leaving()) {
    // The rewards scene is on its way and the run goes on until it comes: the play screen's
    // back key stopped the clock for a pause this screen no longer gives, so it runs again.
    world().clock().timeScale = 1;
    return;
  }
  playClick(clickSound);
  gameObject().setActive(true);
  if (auto* b = backGround.get()) b->setActive(true);
  world().clock().timeScale = 0;
  shownFrame_ = world().clock().frameCount;
}

void PauseView::OnClose() {
  if (exit_.leaving()) return;
  playClick(clickSound);
  Hide();
  world().clock().timeScale = 1;
}

void PauseView::ResetRun() {
  world().clock().timeScale = 1;
  playClick(clickSound);
  if (!gameModel) return;
  gameModel->Reset();
  if (config) gameModel->currentLives = config->GlobalSetting("lives");
}

void PauseView::OnRestart() {
  if (exit_.leaving()) return;
  if (DeviceSettings::TimeLimitReachedToday(world())) {
    // A new run is what the day's limit holds back: the goodbye comes instead.
    leaveGameFor(SceneNames::Goodbye);
    return;
  }
  ResetRun();
  dispatcher().dispatch(OnRestartGame);
  Hide();
}

void PauseView::OnHome() {
  if (exit_.leaving()) return;
  ResetRun();
  dispatcher().dispatch(OnClickHome);
  Hide();
}

void PauseView::OnRewards() {
  if (exit_.leaving()) return;
  leaveGameFor(SceneNames::Rewards);
}

void PauseView::leaveGameFor(const std::string& scene) {
  world().clock().timeScale = 1;
  nextScene = scene;
  // The game scene goes first, then the next scene comes; both after the click has been heard.
  exit_.Leave(*this, clickSound.get(),
              {.load = nextScene, .unload = SceneNames::Game, .order = ScreenExit::Order::UnloadThenLoad});
}

void PauseView::update() {
  const auto* input = world().findService<engine::Input>();
  if (!input || !input->backKeyDown()) return;
  if (world().clock().frameCount == shownFrame_) return;
  OnClose();
}

}  // namespace game
