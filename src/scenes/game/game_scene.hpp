// The game scene "05_Game" is built in pieces, one file per area, each adding its objects under
// the shared objects below. `buildGameScene` makes the shared objects first, then calls the
// pieces in a fixed order; a piece may read any field set before it and fills in its own.
// Everything here is scene data: positions, sizes, sprites, sounds, references.
#pragma once

#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace engine {
class Camera;
}
namespace game {
class BrushController;
class GameEvent;
}

namespace scenes {

/// The bottom edge of the in-run panels along the top of the screen (the hearts and the score),
/// canvas pixels from the top edge of the 720 x 1280 screen (hud piece).
inline constexpr float kTopPanelsBottom = 170;

struct GameScene {
  engine::World& world;
  engine::Scene& scene;

  // Made by buildGameScene before any piece.
  engine::GameObject* root = nullptr;          ///< the scene's root object
  engine::GameObject* cameraRig = nullptr;     ///< travels between the start-menu stations
  engine::GameObject* cameraObject = nullptr;  ///< the play camera's object, under the rig
  engine::Camera* camera = nullptr;            ///< the play camera (orthographic size 13 at rest)
  engine::GameObject* playArea = nullptr;      ///< world-space parent of the tower play objects
  engine::GameObject* canvas = nullptr;        ///< screen-space interface, 720 x 1280 pixels
  engine::GameObject* gamePlayUI = nullptr;    ///< in-run interface, under canvas, hidden until a run
  engine::GameObject* menuUI = nullptr;        ///< start-menu interface, under canvas

  // Filled by the pieces.
  engine::GameObject* bricksContainer = nullptr;  ///< parent of every spawned brick (tower piece)
  engine::GameObject* dispenser = nullptr;        ///< tower piece
  engine::GameObject* babyModel = nullptr;    ///< opponents piece: the sleeping baby, shown with the in-run interface
  engine::GameObject* clouds = nullptr;       ///< cloud layer faded by the play screen
  engine::GameObject* pauseButton = nullptr;  ///< in-run pause control
  /// hud piece: the hero meter (tutorial hints point at it). The opponents piece sets the meter
  /// view's `babyGame` to the baby hero; without it the full button starts nothing.
  engine::GameObject* heroMeter = nullptr;
  engine::GameObject* mudTarget = nullptr;  ///< hud piece: where the mud thrower aims (milestone brick)
  /// Raised by the play screen to ask the pause screen to open (made by the first piece that
  /// needs it; the pause screen listens to it with a GameEventsListener).
  std::shared_ptr<game::GameEvent> showPause{};
  game::BrushController* lotteryBrush = nullptr;  ///< lottery piece: the scratch card's brush
};

// The pieces, in the order buildGameScene calls them.
void buildGameCamera(GameScene& s);   ///< camera view, follow/scale helpers (camera and meters)
void buildTower(GameScene& s);        ///< foundation, dispenser, bricks container, shadow, fall zone
void buildHud(GameScene& s);          ///< score, highscore marker, hearts, hero meter, milestones
void buildScenery(GameScene& s);      ///< landscape, decoration, clouds, then buildMudThrowers
void buildMudThrowers(GameScene& s);  ///< the mud-throwing kids and their bucket (called by buildScenery)
void buildOpponents(GameScene& s);    ///< villains, baby hero, sleeping baby, hero meter shine
void buildStartMenu(GameScene& s);    ///< stations, title, buttons, home characters
/// The home screen's boy and girl under `parent`, placed on the view from `homeStation`.
void buildHomeCharacters(GameScene& s, engine::GameObject& parent, engine::GameObject& homeStation);
void buildPauseButton(GameScene& s);  ///< the in-run pause button (pauseButton)
void buildPlayScreen(GameScene& s);   ///< the play screen view that ties the run together
void buildGameOver(GameScene& s);     ///< the game-over screen and its cheering children
void buildLottery(GameScene& s);      ///< the lottery with its scratch card
void buildTutorial(GameScene& s);     ///< the first run's welcome and drag hints
void buildTips(GameScene& s);         ///< the tip cards of the second and third runs
void buildPauseScreen(GameScene& s);  ///< the pause screen, opened by the button and showPause
void buildIntroCards(GameScene& s);   ///< the brick-kind intro cards, above everything
void buildMusic(GameScene& s);        ///< the background music, its danger track and playlist

}  // namespace scenes
