// The table of scenes: every scene the game loads, by name, with the builder that makes its
// objects (one file each in this folder; "05_Game" in pieces, declared with the objects they
// share in game/game_scene.hpp). A new scene is a row here and its builder's file;
// scenes::registerAll registers every row.
#pragma once

#include "app/scene_names.hpp"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace scenes {

/// Makes a scene's objects, inside the build scope of its load.
using SceneBuild = void (*)(engine::World& world, engine::Scene& scene);

struct SceneRow {
  const char* name;
  SceneBuild build;
};

void buildInitScene(engine::World& world, engine::Scene& scene);
void buildIntroScene(engine::World& world, engine::Scene& scene);
void buildPartnerIntroScene(engine::World& world, engine::Scene& scene);
void buildStartMenuScene(engine::World& world, engine::Scene& scene);
void buildGameScene(engine::World& world, engine::Scene& scene);
void buildSettingsScene(engine::World& world, engine::Scene& scene);
void buildLanguagesScene(engine::World& world, engine::Scene& scene);
void buildRewardScene(engine::World& world, engine::Scene& scene);
void buildCreditsScene(engine::World& world, engine::Scene& scene);
void buildParentsCornerScene(engine::World& world, engine::Scene& scene);
void buildGoodbyeScene(engine::World& world, engine::Scene& scene);
void buildAlbumScene(engine::World& world, engine::Scene& scene);

/// The game's scenes, in the order of their names.
inline constexpr SceneRow kSceneTable[] = {
    {game::SceneNames::Init, buildInitScene},
    {game::SceneNames::Intro, buildIntroScene},
    {game::SceneNames::PartnerIntro, buildPartnerIntroScene},
    {game::SceneNames::StartMenu, buildStartMenuScene},
    {game::SceneNames::Game, buildGameScene},  // in pieces
    {game::SceneNames::Settings, buildSettingsScene},
    {game::SceneNames::Languages, buildLanguagesScene},
    {game::SceneNames::Rewards, buildRewardScene},  // the rewards tower
    {game::SceneNames::Credits, buildCreditsScene},
    {game::SceneNames::ParentsCorner, buildParentsCornerScene},  // from the settings
    {game::SceneNames::Goodbye, buildGoodbyeScene},              // the day's play time is up
    {game::SceneNames::Album, buildAlbumScene},                  // the tower album, from the rewards tower
};

}  // namespace scenes
