#include "play/random_foundation_generator.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RandomFoundationGenerator::onEnable() {
  if (foundationList.empty() || !foundationSprite) {
    engine::log::warning("RandomFoundationGenerator: no sprites or no renderer; the foundation keeps its look");
    return;
  }
  // 0 .. count - 2; with one sprite the range is empty and the draw gives 0.
  chosen_ = world().random().range(0, int(foundationList.size()) - 1);
  foundationSprite->sprite = foundationList[size_t(chosen_)];
}

}  // namespace game
