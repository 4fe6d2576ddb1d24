// The keys and, while the device plays without dragging, the taps that steer the hanging brick:
// the arrow keys nudge it left or right and the down arrow drops it; space and enter are the
// single switch (BrickActions); a game controller's cross and A do the same. Without dragging a
// tap on the brick or on its shadow drops it, and a tap anywhere else (or on a brick that takes
// no drop yet) nudges it towards that half of the screen. Taps on the interface (pause, the
// hero button) never come here: the interface keeps the pointers it takes.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace game {

class Brick;

class BrickInput : public engine::Component {
 public:
  /// The play camera, for finding the brick under a tap; the main camera when unset.
  engine::Ref<engine::Camera> cam;
  /// Canvas pixels from the top that hold the hearts and the score: a tap there steers nothing.
  float topBandPixels = 0;
  /// World units around the brick (and beside its shadow) that still count as a tap on it.
  float tapMargin = 0.4f;

  void update() override;

  /// Whether a tap at `canvas` (pixels, y down) lands on `brick` or its shadow, the column
  /// under it, as seen by `camera`.
  bool OnBrickOrShadow(const Brick& brick, const engine::Camera& camera, engine::Vec2 canvas) const;

 private:
  void Tap(engine::Vec2 canvas);
};

}  // namespace game
