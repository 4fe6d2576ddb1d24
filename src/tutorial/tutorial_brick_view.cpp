/*
 * Finds the play camera once at the start, then compares the brick's position with the three goals
 * every frame and dispatches an event for each one met.
 */
#include "tutorial/tutorial_brick_view.hpp"

#include "data/camera_utils.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "play/game_camera_view.hpp"
#include "tutorial/tutorial_brick.hpp"

namespace game {

void TutorialBrickView::start() {
  // A camera assigned beforehand is kept; the main camera is used only when no game camera view
  // has one.
  if (cam) return;
  for (GameCameraView* view : world().findAll<GameCameraView>())
    if (view->cam) {
      cam = view->cam;
      return;
    }
  cam = engine::Camera::main(world());
}

void TutorialBrickView::update() {
  const TutorialBrick* brick = tutorialBrick.get();
  const engine::Camera* camera = cam.get();
  if (!brick || !camera) return;
  const engine::Vec3 p = brick->transform().position();
  // Half the view's width left of zero, plus the margin: in a view 20 units wide the edge is at
  // -10 and the goal is any x below -6.
  const float leftGoal = CameraUtils::UnitsPerPixel(*camera) * -float(engine::Screen::width()) * 0.5f +
                         LEFT_GOAL_MARGIN;
  if (p.x < leftGoal) dispatcher().dispatch(SWIPE_LEFT_DONE);
  if (p.x > 0) dispatcher().dispatch(SWIPE_RIGHT_DONE);
  if (p.y <= DOWN_GOAL_Y) dispatcher().dispatch(SWIPE_DOWN_DONE);
}

}  // namespace game
