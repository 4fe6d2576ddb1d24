/*
 * Fills the world's scene manager with named builders, first the fixed table and then the caller's
 * rows, and registers the object templates those builders draw on.
 */
#include "scenes/scenes.hpp"

#include "engine/scene/world.hpp"
#include "templates/bricks.hpp"
#include "templates/gate.hpp"
#include "templates/landscape.hpp"
#include "templates/opponents.hpp"
#include "templates/rewards.hpp"
#include "templates/sky.hpp"

namespace scenes {

void registerAll(engine::World& world, std::span<const SceneRow> extra) {
  engine::SceneManager& s = world.scenes();
  for (const SceneRow& row : kSceneTable) s.registerScene(row.name, row.build);
  for (const SceneRow& row : extra) s.registerScene(row.name, row.build);

  // Needed before a scene is built: buildRewardScene, for one, skips a brick whose template isn't
  // found.
  registerBrickTemplates(world);
  registerLandscapeTemplates(world);
  registerGateTemplate(world);
  registerSkyTemplates(world);
  registerOpponentTemplates(world);
  registerRewardTemplates(world);
}

}  // namespace scenes
