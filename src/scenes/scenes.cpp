/*
 * Ties each scene name to the function that builds it and then registers the object templates. The
 * builders are passed as functions and not called here, so registering makes no scene objects.
 */
#include "scenes/scenes.hpp"

#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"
#include "scenes/scene_builders.hpp"
#include "templates/gate.hpp"
#include "templates/sky.hpp"
#include "templates/bricks.hpp"
#include "templates/landscape.hpp"
#include "templates/opponents.hpp"
#include "templates/rewards.hpp"

namespace scenes {

void registerAll(engine::World& world) {
  namespace names = game::SceneNames;
  engine::SceneManager& s = world.scenes();
  s.registerScene(names::Init, buildInitScene);
  s.registerScene(names::Intro, buildIntroScene);
  s.registerScene(names::PartnerIntro, buildPartnerIntroScene);
  s.registerScene(names::StartMenu, buildStartMenuScene);
  s.registerScene(names::Game, buildGameScene);
  s.registerScene(names::Settings, buildSettingsScene);
  s.registerScene(names::Languages, buildLanguagesScene);
  s.registerScene(names::Rewards, buildRewardScene);
  s.registerScene(names::Credits, buildCreditsScene);

  // Templates have to be in place before a scene that uses them is built: the rewards tower skips
  // a brick whose template cannot be created, without any error.
  registerBrickTemplates(world);
  registerLandscapeTemplates(world);
  registerGateTemplate(world);
  registerSkyTemplates(world);
  registerOpponentTemplates(world);
  registerRewardTemplates(world);
}

}  // namespace scenes
