// The tutorial brick: a brick whose movement is held to the step the tutorial is teaching. It
// sinks to a holding height and waits there (16 while the welcome shows, 14 while it waits for a
// drag to the left, 12 for a drag to the right); in the last step it keeps falling, faster while
// dragged down. Landing, sounds and effects are the ordinary brick's.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "play/brick.hpp"

namespace game {

class TutorialBrick : public Brick {
 public:
  static constexpr const char* WELCOME = "WELCOME";
  static constexpr const char* SWIPE_LEFT = "SWIPE_LEFT";
  static constexpr const char* SWIPE_RIGHT = "SWIPE_RIGHT";
  static constexpr const char* SWIPE_DOWN = "SWIPE_DOWN";
  static constexpr float WELCOME_HOLD_Y = 16;  ///< world units
  static constexpr float LEFT_HOLD_Y = 14;
  static constexpr float RIGHT_HOLD_Y = 12;
  /// Where a fast-falling tutorial brick is put (the ordinary brick uses the fall zone's -10).
  static constexpr float RECOVERY_Y = 0;

  /// "WELCOME", "SWIPE_LEFT", "SWIPE_RIGHT" or "SWIPE_DOWN"; empty until the brick is created.
  std::string tutorialState;

  /// One physics step's move in world units for `state`, from the frame's drag (world units,
  /// y up) at height `y`, with the brick's fall step `speed`. Sideways moves are only those the
  /// step asks for; in the first three states the brick never moves below its holding height.
  static engine::Vec2 StepFor(std::string_view state, float y, engine::Vec2 drag, float speed);

  /// Only what the step teaches: left, then right, then the drop; nothing while the welcome shows.
  bool Allows(BrickAction action) const override;

  void fixedUpdate() override;

 protected:
  void Init() override;

 private:
  void PlaceShadowAt(engine::Vec3 position);
};

}  // namespace game
