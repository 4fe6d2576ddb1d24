// Character rigs from art/characters/<name>/parts.json: one child object per body part, each
// placed at its joint with a SpriteRenderer showing the part's picture, and a SkeletonData whose
// set-up pose is that layout. The root object stands the character's feet on its origin; the
// character is 3 x 4 world units at scale 1.
//
//   scenes::RigDef def;
//   def.folder = "art/characters/boy";
//   scenes::Rig rig = scenes::buildRig(world, parent, def);
//   scenes::addIdleAnimation(*rig.skeleton);              // or animations of your own
//   auto& skeleton = scenes::addSkeletonAnimation(rig);   // binds the parts
//   skeleton.setAnimation(0, "idle", true);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace engine {
class Resources;
}  // namespace engine
namespace game {
struct DataProblem;
}  // namespace game

namespace scenes {

/// One part as parts.json gives it (pixels of the character frame, origin top-left, y down).
struct RigPartLayout {
  std::string name;
  std::string file;             ///< picture, relative to the rig's folder
  std::string parent;           ///< "" for the root part
  int z = 0;                    ///< draw order, low first
  float box[4] = {0, 0, 0, 0};  ///< x, y, w, h
  engine::Vec2 pivot;           ///< the joint
  bool setup = true;            ///< shown in the set-up pose
  std::string swapGroup;
};

struct RigLayout {
  engine::Vec2 frame{300, 400};  ///< pixels
  float pixelsPerUnit = 100;
  std::vector<RigPartLayout> parts;

  /// The frame point the root stands on: centre x, 10 px above the frame's bottom.
  engine::Vec2 feet() const { return {frame.x / 2, frame.y - 10}; }
  /// A frame point in world units relative to the feet (y up).
  engine::Vec3 toLocal(engine::Vec2 framePoint) const {
    return {(framePoint.x - feet().x) / pixelsPerUnit, (feet().y - framePoint.y) / pixelsPerUnit, 0};
  }
  const RigPartLayout* find(std::string_view name) const;

  /// Reads parts.json text (`where`: its path below the assets folder). A part with a member of
  /// the wrong type is skipped; a far-out draw order is clamped to ±1000. Each problem is
  /// logged and, when `problems` is given, kept there too. Nothing when the text is not a JSON
  /// object with a "parts" array.
  static std::optional<RigLayout> fromJsonText(std::string_view text, const std::string& where = "rig",
                                               std::vector<game::DataProblem>* problems = nullptr);
};

struct RigDef {
  std::string folder;  ///< "art/characters/boy": holds parts.json and the part pictures
  std::string name = "Character";
  int sortingLayer = 0;                  ///< Renderer sorting layer of every part
  int sortingOrder = 0;                  ///< added to each part's z
  float scale = 1;                       ///< uniform scale of the root
  std::vector<std::string> hiddenParts;  ///< parts left out entirely (the bucket of a cheering kid)
};

struct RigPart {
  std::string name;
  engine::GameObject* object = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
};

struct Rig {
  engine::GameObject* root = nullptr;  ///< null only when the world could make no object
  /// Parts with their set-up poses; add animations, then addSkeletonAnimation.
  std::shared_ptr<engine::SkeletonData> skeleton = std::make_shared<engine::SkeletonData>();
  std::vector<RigPart> parts;
  RigLayout layout;

  engine::GameObject* part(std::string_view name) const;
};

/// Reads every rig ("art/characters/<name>/parts.json") the way the game does and returns the
/// problems, each with file and part.
std::vector<game::DataProblem> checkRigs(const engine::Resources& resources);

/// Builds the character under `parent` (or as a scene root). A missing or broken parts.json
/// logs a warning and gives a root without parts.
Rig buildRig(engine::World& world, engine::GameObject* parent, const RigDef& def);
/// Builds from an already read layout (tests, or a layout changed in code).
Rig buildRig(engine::World& world, engine::GameObject* parent, const RigDef& def, const RigLayout& layout);

/// Finishes the skeleton data and adds a SkeletonAnimation playing it to the root.
engine::SkeletonAnimation& addSkeletonAnimation(Rig& rig);

/// A looping, gentle idle on a standard character: the body bobs (0.06 units), the head sways
/// (3°), the arms swing a little and the eyes blink once per cycle. Parts that are missing are
/// skipped. Length `seconds`.
void addIdleAnimation(engine::SkeletonData& data, const std::string& name = "idle", float seconds = 2.4f);

}  // namespace scenes
