/*
 * Starts the app: awake applies the frame rate and the device's switches to the world before it
 * builds and starts the application context, and onDestroy releases that context.
 */
#include "root/game_root.hpp"

#include "audio/sound_manager.hpp"
#include "data/calm_mode.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "root/game_context.hpp"

namespace game {

GameRoot::GameRoot() = default;
// Defined here because unique_ptr needs the complete GameContext to delete it.
GameRoot::~GameRoot() = default;

void GameRoot::awake() {
  world().clock().targetFrameRate = 60;
  if (auto* platform = world().findService<engine::Platform>()) engine::log::info(platform->systemLanguage() + " lang");
  // The device's switches hold from the first sound on.
  SoundManager::ApplySwitches(world());
  CalmMode::ApplyParticles(world());
  context = std::make_unique<GameContext>(world());
  context->start();
}

void GameRoot::onDestroy() { context.reset(); }

}  // namespace game
