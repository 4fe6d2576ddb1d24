// "08_Reward", for now a page that leads back to the game.
#include "app/scene_names.hpp"
#include "scenes/scene_builders.hpp"

namespace scenes {

void buildRewardScene(engine::World& world, engine::Scene&) {
  detail::buildPlaceholderPage(world, game::SceneNames::Rewards, "rewards.title", "art/ui/rewards/tower_frame");
}

}  // namespace scenes
