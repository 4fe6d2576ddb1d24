// Every scene builder, one file each; scenes::registerAll registers them by name. The pieces of
// "05_Game" are declared with the objects they share in game/game_scene.hpp.
#pragma once

#include <string>

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace scenes {

void buildInitScene(engine::World& world, engine::Scene& scene);          // "01_Init"
void buildIntroScene(engine::World& world, engine::Scene& scene);         // "02_Intro"
void buildPartnerIntroScene(engine::World& world, engine::Scene& scene);  // "03_PartnerIntro"
void buildStartMenuScene(engine::World& world, engine::Scene& scene);     // "04_StartMenu"
void buildGameScene(engine::World& world, engine::Scene& scene);          // "05_Game", in pieces
void buildSettingsScene(engine::World& world, engine::Scene& scene);      // "06_Settings"
void buildLanguagesScene(engine::World& world, engine::Scene& scene);     // "07_Languages"
void buildRewardScene(engine::World& world, engine::Scene& scene);        // "08_Reward", the rewards tower
void buildCreditsScene(engine::World& world, engine::Scene& scene);       // "09_Credits"

namespace detail {
/// The stand-in page of a scene whose screen is not built yet: a camera, a sky backdrop, a
/// window titled with the text of `titleId`, and "BackButton": click sound, wait for it to
/// end, load "05_Game" additively, then unload `sceneName`.
void buildPlaceholderPage(engine::World& world, const std::string& sceneName, const std::string& titleId,
                          const std::string& iconArt);
}  // namespace detail

}  // namespace scenes
