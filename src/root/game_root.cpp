#include "root/game_root.hpp"

#include "root/game_context.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

void GameRoot::awake() {
  world().clock().targetFrameRate = 60;
  if (auto* platform = world().findService<engine::Platform>()) engine::log::info(platform->systemLanguage() + " lang");
  context = std::make_unique<GameContext>(world());
  context->start();
}

void GameRoot::onDestroy() { context.reset(); }

}  // namespace game
