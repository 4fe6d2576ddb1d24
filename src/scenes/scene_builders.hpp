// One builder per scene; scenes::registerAll registers them by name.
#pragma once

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace scenes {

void buildInitScene(engine::World& world, engine::Scene& scene);          // "01_Init"
void buildIntroScene(engine::World& world, engine::Scene& scene);         // "02_Intro"
void buildPartnerIntroScene(engine::World& world, engine::Scene& scene);  // "03_PartnerIntro"
void buildStartMenuScene(engine::World& world, engine::Scene& scene);     // "04_StartMenu"
void buildCreditsScene(engine::World& world, engine::Scene& scene);       // "09_Credits"

}  // namespace scenes
