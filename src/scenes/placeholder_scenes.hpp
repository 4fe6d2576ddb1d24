// Scenes that stand in until their screens are built: a friendly panel with a title and a back
// button that returns to the game scene.
#pragma once

#include <string>

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace scenes {

void buildSettingsScene(engine::World& world, engine::Scene& scene);  // "06_Settings"
void buildRewardScene(engine::World& world, engine::Scene& scene);    // "08_Reward"

namespace detail {
/// A camera, a cream backdrop, a window titled with the text of `titleId`, and "BackButton":
/// click sound, wait for it to end, load "05_Game" additively, then unload `sceneName`.
void buildPlaceholderPage(engine::World& world, const std::string& sceneName, const std::string& titleId,
                          const std::string& iconArt);
}  // namespace detail

}  // namespace scenes
