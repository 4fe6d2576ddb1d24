/*
 * Key and click meet in OnBackClick, which starts the coroutine that swaps the scenes.
 */
#include "app/back_to_game.hpp"

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {

void BackToGame::update() {
  if (back_.Held(world())) OnBackClick();
}

void BackToGame::OnBackClick() {
  if (leaving_) return;
  // Set before the routine starts and never cleared, so a key press after a click cannot start a
  // second swap.
  leaving_ = true;
  if (clickSound) clickSound->play();
  startRoutine(leave());
}

engine::Routine BackToGame::leave() {
  while (clickSound && clickSound->isPlaying()) co_await engine::EndOfFrame{};
  world().scenes().load(SceneNames::Game, engine::LoadMode::Additive);
  world().scenes().unload(sceneName);
}

}  // namespace game
