#include "scenes/scenes.hpp"

#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"
#include "scenes/game/game_scene.hpp"
#include "scenes/scene_builders.hpp"
// TEMP until the pieces land
#if __has_include("scenes/placeholder_scenes.hpp")
#include "scenes/placeholder_scenes.hpp"
#define HAVE_PLACEHOLDERS 1
#endif
#if __has_include("scenes/templates/bricks.hpp")
#include "scenes/templates/bricks.hpp"
#define HAVE_BRICKS 1
#endif
#if __has_include("scenes/templates/landscape.hpp")
#include "scenes/templates/landscape.hpp"
#define HAVE_LANDSCAPE 1
#endif

namespace scenes {

void registerAll(engine::World& world) {
  namespace names = game::SceneNames;
  engine::SceneManager& s = world.scenes();
  s.registerScene(names::Init, buildInitScene);
  s.registerScene(names::Intro, buildIntroScene);
  s.registerScene(names::PartnerIntro, buildPartnerIntroScene);
  s.registerScene(names::StartMenu, buildStartMenuScene);
  s.registerScene(names::Game, buildGameScene);
#ifdef HAVE_PLACEHOLDERS
  s.registerScene(names::Settings, buildSettingsScene);
  s.registerScene(names::Rewards, buildRewardScene);
#endif
  s.registerScene(names::Credits, buildCreditsScene);

#ifdef HAVE_BRICKS
  registerBrickTemplates(world);
#endif
#ifdef HAVE_LANDSCAPE
  registerLandscapeTemplates(world);
#endif
}

}  // namespace scenes
