// The dispenser: the point above the tower where bricks appear, and the heart of a run's main
// loop. Every physics step while dispensing it spawns a brick when there is none, and once the
// current brick is down it measures the tower, counts the brick, applies the brick's kind
// (villain for stinky, freezing for freeze bricks), reports height and brick, and spawns the
// next. It stands one view half-height above the last reported height.
//
// Notifications to its mediator on the private channel:
//   "UPDATE_SCORE_"  vector: x is the measured top of the tower, world units
//   "BRICK_DROPPED"  object: the brick that came down
//   "BRICK_CREATED"  text: the new brick's id
//   "TrashCanIsHere" vector: where the villain should aim (a stinky brick landed)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/layers.hpp"
#include "engine/core/object.hpp"
#include "framework/injector.hpp"
#include "framework/view.hpp"
#include "play/spawned_bricks.hpp"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace game {

struct BrickKind;

class Brick;
class ConfigService;
class StorageService;
struct GameModel;
struct UserState;

class DispenserView : public fw::View, public fw::Injectable {
 public:
  static constexpr const char* UPDATE_SCORE_ = "UPDATE_SCORE_";
  static constexpr const char* BRICK_DROPPED = "BRICK_DROPPED";
  static constexpr const char* BRICK_CREATED = "BRICK_CREATED";
  static constexpr const char* TrashCanIsHere = "TrashCanIsHere";
  static constexpr int MIN_SPECIAL_BRICK_DISTANCE = 9;
  static constexpr int MIN_TRESOR_DISTANCE = 9;
  /// Ids drawn at most per brick: the first and up to 1000 redraws.
  static constexpr int kMaxDraws = 1001;

  // --- scene data ----------------------------------------------------------------------------
  engine::Ref<engine::Camera> gameCamera;
  engine::Ref<engine::GameObject> bricksContainer;
  engine::Ref<engine::GameObject> shadow;
  std::string GlowParticle;  ///< template path of the glow around a lottery prize brick
  engine::Ref<engine::AudioSource> specialBrickSound;
  int brickLayerMask = int(kBrickLayerMask);
  /// How far below the dispenser (the view's top edge) a new brick's top edge comes, world units
  /// at the view's normal half-height, growing with a wider view: the interface along the
  /// screen's top covers that band, and a brick made inside it arrived unseen.
  float spawnBelowTop = 0;
  /// Used when the configuration offers no brick at all at the current level, so a run with a
  /// broken table keeps going.
  std::string fallbackBrickId = "brick_red";

  // --- state ---------------------------------------------------------------------------------
  engine::Ref<Brick> brick;
  SpawnedBricks bricks;  ///< every brick spawned on this screen, by spawn position
  bool isDispensing = false;
  engine::Vec3 startPosition{};
  bool showGlow = false;
  engine::Ref<engine::GameObject> tempEffect;
  float minimamXValue = 0, maxXValue = 0;

  // --- operations ----------------------------------------------------------------------------
  void StartDispensing();
  void OnReload();
  void OnEndGame();
  void OnGameOver();
  void CreateBrick();
  /// The spacing test of a drawn id: a special brick fails while one of the last spawns (the
  /// window of MIN_SPECIAL_BRICK_DISTANCE, position 0 never) is special, a treasure brick while
  /// one is a treasure.
  bool CheckBrickDistances(const std::string& id) const;
  bool IsSpecialBrick(const std::string& id) const;
  /// The kind the brick templates give `id` (plain without templates).
  const BrickKind& KindOf(const std::string& id) const;
  /// The top of the tower: a 20 x 1 box swept down from the dispenser against the brick layer;
  /// 0 when nothing is hit.
  float GetHighestPoint();
  void MoveDispenser(int height);
  void GetTowerBoundries();
  void FreezeOtherBricks();
  void FreezeAll(bool showIce);
  /// Destroys every child of the bricks container.
  void DestroyAllBricks();

  void inject(fw::Injector& injector) override;
  void fixedUpdate() override;
  void onDisable() override;

 protected:
  void onAwake() override;

 private:
  std::string DrawBrickId();
  /// How far below the dispenser the brick just made comes.
  float SpawnDrop(const Brick& made) const;
  /// Whether a brick of this id can be dispensed in the current run.
  bool ServableNow(const std::string& id) const;
  GameModel* model_ = nullptr;
  UserState* user_ = nullptr;
  ConfigService* config_ = nullptr;
  StorageService* storage_ = nullptr;
  bool warnedNoBrick_ = false;
  bool warnedNoTemplate_ = false;
};

}  // namespace game
