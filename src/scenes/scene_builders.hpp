// Every scene builder, one file each; scenes::registerAll registers them by name. The pieces of
// "05_Game" are declared with the objects they share in game/game_scene.hpp.
#pragma once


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

}  // namespace scenes
