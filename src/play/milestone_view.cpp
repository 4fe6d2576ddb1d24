/*
 * Places the marker and turns a passed milestone into one throw request. RecordMilestone stores
 * the brick and the marker's next place, update() dispatches ThrowMud under the CanAttack guard
 * and keeps the target on the brick, and TakeNextPosition or ResetMarker ends that by clearing the
 * reference.
 */
#include "play/milestone_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "play/brick.hpp"

namespace game {

void MilestoneView::ResetMarker(float distance) {
  transform().setPosition({0, distance, MARKER_Z});
  CanAttack = true;
  brick.reset();
}

void MilestoneView::RecordMilestone(Brick* milestoneBrick, engine::Vec3 position, float height) {
  // CanAttack stays untouched: a milestone passed while a throw is pending moves the aim to the
  // new brick without a second request.
  brick = milestoneBrick;
  float x = position.x;
  if (const engine::Camera* camera = engine::Camera::main(world())) {
    // With the left edge at -10, a brick at x = -6 lies left of -5, so the marker keeps its
    // present x.
    if (x < camera->worldView().x + LEFT_MARGIN) x = transform().position().x;
  }
  nextPosition = {x, height, position.z};
}

void MilestoneView::TakeNextPosition() {
  brick.reset();
  CanAttack = true;
  transform().setPosition(nextPosition);
}

void MilestoneView::update() {
  const Brick* milestoneBrick = brick.get();
  if (!milestoneBrick) return;
  if (CanAttack) {
    CanAttack = false;
    dispatcher().dispatch(ThrowMud);
  }
  if (engine::GameObject* aim = target.get()) aim->transform().setPosition(milestoneBrick->transform().position());
}

}  // namespace game
