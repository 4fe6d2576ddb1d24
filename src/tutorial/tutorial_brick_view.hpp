// Sits on the tutorial brick and tells its mediator, every frame, which of the tutorial's goals
// the brick has reached: near the left edge of the screen, right of the middle, low enough.
// Each notification is raised every frame its condition holds; the mediator listens only
// during the matching step.
#pragma once

#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class Camera;
}

namespace game {

class TutorialBrick;

class TutorialBrickView : public fw::View {
 public:
  static constexpr const char* SWIPE_LEFT_DONE = "SWIPE_LEFT_DONE";
  static constexpr const char* SWIPE_RIGHT_DONE = "SWIPE_RIGHT_DONE";
  static constexpr const char* SWIPE_DOWN_DONE = "SWIPE_DOWN_DONE";
  /// The left goal: this close to the left edge of a camera centred on x = 0 (world units).
  static constexpr float LEFT_GOAL_MARGIN = 4;
  /// The down goal: at or below this height (world units).
  static constexpr float DOWN_GOAL_Y = 6.5f;

  engine::Ref<TutorialBrick> tutorialBrick;
  engine::Ref<engine::Camera> cam;  ///< the play camera; taken from the game camera view

  void start() override;
  void update() override;
};

}  // namespace game
