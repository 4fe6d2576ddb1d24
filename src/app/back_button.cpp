/*
 * Runs the way back as a coroutine, so frames go on while the click sounds.
 */
#include "app/back_button.hpp"

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {

void BackButton::update() {
  // Held sets a latch that is not cleared here, so one long press calls OnBack once.
  if (back_.Held(world())) OnBack();
}

void BackButton::OnBack() {
  if (clickSound) clickSound->play();
  startRoutine(WaitForClickThenSwap());
}

engine::Routine BackButton::WaitForClickThenSwap() {
  while (clickSound && clickSound->isPlaying()) co_await engine::NextFrame{};
  world().scenes().load(SceneNames::StartMenu);
  world().scenes().unload(currentScene);
}

}  // namespace game
