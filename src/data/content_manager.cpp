#include "data/content_manager.hpp"

namespace game {

void ContentManager::start() {
  // Scene data may leave the reference empty or point at an object already gone.
  if (engine::GameObject* target = content.get()) target->setActive(isEnabledOnStart);
}

}  // namespace game
