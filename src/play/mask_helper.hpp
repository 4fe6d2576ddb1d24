// Per-brick clipping of brick characters. Overlapping bricks must not clip each other's faces,
// so every brick draws its mask and its characters with its own stencil reference.
//
// The renderer's stencil is an approximation of a stencil buffer: a WriteMask renderer marks its
// on-screen bounding rectangle for a reference, InsideMask renderers of that reference are
// clipped to it. MaskHelper therefore puts the mask object's renderers in WriteMask and the
// character's renderers in InsideMask, both with `stencilId`.
#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class Renderer;
}

namespace game {

/// Marks the child of a brick whose shape clips the brick's characters.
class MaskFlag : public engine::Component {};

/// On a character object: draws the character's parts inside the brick's mask.
class MaskHelper : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mask;
  int stencilId = 2;

  void awake() override;
  void start() override;
  /// Puts the mask's renderers in WriteMask and the character's in InsideMask. A brick calls it
  /// as soon as it has set `mask` and `stencilId`, so not even its first frame draws the mask
  /// as a picture (over a brick the rewards tower has darkened).
  void Apply();
  /// The skeleton runtime may touch the parts' renderers while animating; the stencil settings
  /// are put back before every draw.
  void onWillRender() override;
  void onDestroy() override;

  /// The name of the stencil property, looked up once (kept for parity with material-based
  /// stencils; the renderer's stencil fields need no lookup).
  static constexpr const char* kStencilProperty = "_StencilRef";

 private:
  void applyStencils();
  int stencilProperty_ = -1;
  std::vector<engine::Ref<engine::Renderer>> replacementMaterials;
};

}  // namespace game
