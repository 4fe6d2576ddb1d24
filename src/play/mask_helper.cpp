/*
 * Sets stencil modes so the skeleton's pictures show only inside the mask's shape, both sides
 * sharing stencilId.
 */
#include "play/mask_helper.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void MaskHelper::awake() { stencilProperty_ = 0; }

void MaskHelper::start() { Apply(); }

void MaskHelper::Apply() {
  replacementMaterials.clear();
  // The skeleton only serves as a condition: without one on this object the list stays empty and
  // just the mask is set up.
  for (engine::SkeletonAnimation* skeleton : gameObject().getComponents<engine::SkeletonAnimation>()) {
    (void)skeleton;
    for (engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>(true))
      replacementMaterials.emplace_back(r);
  }
  applyStencils();
}

void MaskHelper::applyStencils() {
  for (auto& ref : replacementMaterials) {
    if (engine::Renderer* r = ref.get()) {
      r->stencil = engine::StencilMode::InsideMask;
      r->stencilRef = stencilId;
    }
  }
  if (engine::GameObject* m = mask.get()) {
    for (engine::Renderer* r : m->getComponents<engine::Renderer>()) {
      r->stencil = engine::StencilMode::WriteMask;
      r->stencilRef = stencilId;
    }
  }
}

// Repeating this before rendering overrides mode changes made since and picks up a new stencilId
// or mask; renderers added later need another Apply.
void MaskHelper::onWillRender() { applyStencils(); }

void MaskHelper::onDestroy() {
  // Renderers that outlive this component would otherwise stay masked.
  for (auto& ref : replacementMaterials)
    if (engine::Renderer* r = ref.get()) r->stencil = engine::StencilMode::None;
  replacementMaterials.clear();
}

}  // namespace game
