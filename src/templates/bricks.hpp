// Brick templates from data: one "Bricks/<id>.json" per brick id (sprite, collider, physics,
// kind, sounds, effects), with faces from the bricks art manifest. Also the dirt puffs
// "CollisionParticles_01".."03" and the lottery prize glow "Effects/GlowParticle".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/brick_kind.hpp"
#include "engine/core/math.hpp"

namespace game {
struct DataProblem;
}  // namespace game

namespace engine {
class Resources;
class World;
struct SkeletonData;
}  // namespace engine

namespace scenes {

/// One brick template as read from its file; every member has a default.
struct BrickTemplateDef {
  std::string id;
  std::string sprite;                   ///< art path, "art/bricks/<id>"
  engine::Vec2 size{2, 1};              ///< drawn size, world units
  engine::Vec2 collider{1.96f, 0.96f};  ///< box collider, world units
  float density = 1;                    ///< mass per square unit: heavy bricks are dense
  float friction = 0.7f;                ///< ice bricks slide at about 0
  float bounciness = 0;
  float gravityScale = 1;
  /// Its kind: members "special", "intro", "treasure", "tutorial", "isStinky" and "prizeAlert";
  /// the ones a template leaves out come from the words of its id ("brick_heavy").
  game::BrickKind kind;
  bool isFrozen = false;      ///< a freeze brick
  bool sticky = false;        ///< glues itself to what it touches
  bool characters = true;     ///< faces from the manifest
  bool alert = false;         ///< warning marker for the first seconds
  bool mask = false;          ///< faces are clipped to the brick
  std::string particlesJson;  ///< particle definition played while falling; "" none
  std::string landingFx;      ///< particle preset activated on landing; "" none
  std::string landSound = "sounds/land_1";
  std::string specialSound;    ///< "" none
  std::string specialDESound;  ///< German voice line; "" none
};

/// Parses a template file (`where`: its path below the assets folder). Nothing when it is not a
/// JSON object; a member of the wrong type or out of range keeps its default. Each problem is
/// logged and, when `problems` is given, kept there too.
std::optional<BrickTemplateDef> parseBrickTemplate(const std::string& text, const std::string& where,
                                                   std::vector<game::DataProblem>* problems = nullptr);
/// The same for the file "Bricks/<fileId>.json": the brick's id is the file's name, whatever id
/// the file names (a different one is logged).
std::optional<BrickTemplateDef> parseBrickTemplateFile(const std::string& text, const std::string& fileId,
                                                       std::vector<game::DataProblem>* problems = nullptr);

/// Reads every brick template ("Bricks/*.json", its particle block too) and the bricks art
/// manifest the way the game does and returns their problems, each with file and entry: a
/// manifest face or extra with a quoted number or null is skipped by the game and named here.
/// The pictures and sounds they name must be there, and each kind's intro card must find its
/// title and text in the translations.
std::vector<game::DataProblem> checkBrickData(const engine::Resources& resources);

/// The faces' skeleton: parts eyes, eyes_closed, mouth, mouth_alt; animations "start",
/// "appear", "default" (with a blink), "special" (a grin) and "idle" (a bounce).
std::shared_ptr<const engine::SkeletonData> brickFaceSkeleton();

/// Registers "Bricks/<id>" for every file in the resource folder "Bricks/", plus the dirt puffs
/// and the prize glow, and keeps each brick's kind in the world's BrickKinds. Returns the brick
/// ids registered.
std::vector<std::string> registerBrickTemplates(engine::World& world);
/// The brick ids the last registerBrickTemplates registered, in file-name order.
const std::vector<std::string>& brickTemplateIds();

}  // namespace scenes
