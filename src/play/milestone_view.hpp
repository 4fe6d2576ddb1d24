// The milestone marker: a flag at the height of the next milestone. Once a brick has passed it,
// the view asks (once) for the mud throw and keeps `target`, the mud thrower's aim point, on the
// milestone brick every frame until the throw is reported back; then the flag moves up.
#pragma once

#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class Brick;

class MilestoneView : public fw::View {
 public:
  /// Private notification: request the mud throw for the passed milestone.
  static constexpr std::string_view ThrowMud = "ThrowMud";
  /// A milestone brick this close to the left edge of the view (world units) leaves the flag's
  /// x where it is, so the flag stays on screen.
  static constexpr float LEFT_MARGIN = 5;
  static constexpr float MARKER_Z = 1;

  engine::Ref<engine::GameObject> target;  ///< the mud thrower's aim point
  engine::Ref<Brick> brick;                ///< the milestone brick of the pending throw
  engine::Vec3 nextPosition;               ///< where the flag goes when the throw is reported
  bool CanAttack = true;                   ///< the throw for the pending milestone is not yet asked

  /// Back to the first milestone at height `distance`: flag at (0, distance, 1), nothing pending.
  void ResetMarker(float distance);
  /// A brick at `position` passed the milestone; the flag will go to `height` above it.
  void RecordMilestone(Brick* milestoneBrick, engine::Vec3 position, float height);
  /// The throw was reported back: the flag takes its next position at once.
  void TakeNextPosition();

  void update() override;
};

}  // namespace game
