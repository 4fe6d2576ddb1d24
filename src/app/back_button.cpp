/*
 * Feeds a latched back key into OnBack(), which hands the sound and both scene names to one shared
 * exit.
 */
#include "app/back_button.hpp"

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace game {

void BackButton::update() {
  if (back_.Held(world())) OnBack();
}

void BackButton::OnBack() {
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::StartMenu, .unload = currentScene});
}

}  // namespace game
