/*
 * Waits out the hide animations, moves the camera rig home, then lifts the input blocker and
 * notifies the view's dispatcher.
 */
#include "screens/camera_trip_home.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

engine::Routine CameraTripHome::Run(fw::View& view) const {
  const CameraTripHome trip = *this;  // the routine outlives this call
  co_await engine::WaitSeconds{kCloseDelay};
  engine::Ref<fw::View> self(&view);
  auto finish = [self, blocker = trip.uIBlocker] {
    if (!self) return;
    if (blocker) blocker->setActive(false);
    self->dispatcher().dispatch(ARRAIVED_HOME);
  };
  // With no rig or station there is nothing to move, so the trip finishes at once and the blocker
  // does not stay on.
  if (!trip.cameraMotion || !trip.targetPos) {
    finish();
    co_return;
  }
  view.world()
      .service<engine::TweensB>()
      .move(trip.cameraMotion->transform(), trip.targetPos->transform().position(), kTravelSeconds)
      .setEase(engine::Ease::OutQuad)
      .onComplete(finish);
}

}  // namespace game
