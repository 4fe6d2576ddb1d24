// Decorations that fly across the camera's view once each time their object comes up, and then
// raise `animationEnd` and switch their object off (switched off early, they stop):
//   LinerAnimation  a straight flight: from 10 units beyond the right edge to 10 beyond the
//                   left at one random height, or (moveOnY) falling from the top edge to 5 units
//                   below the bottom at one random x
//   PathAnimation   a flight from the left edge to the right along a path of straight
//                   segments, turned to face along it; decorations with moveOnY may fly it
//                   mirrored about x = 0
// Both pick one of their decorations at random and size it to the screen and the camera zoom.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/ease.hpp"
#include "screens/sky_decoration.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GameEvent;

class LinerAnimation : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  std::vector<SkyDecoration> decorations;
  float delay = 0;  ///< seconds before the flight shows
  std::shared_ptr<GameEvent> animationEnd;

  const SkyDecoration* chosen = nullptr;
  engine::Vec3 startPoint{}, targetPoint{};

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine fly();
};

class PathAnimation : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  std::vector<SkyDecoration> decorations;
  engine::Ease easeType = engine::Ease::Linear;
  float delay = 0.6f;  ///< seconds
  std::shared_ptr<GameEvent> animationEnd;
  engine::Vec2 initialOffset{};  ///< added to the path's start, world units
  engine::Vec2 targetOffset{};   ///< added to the path's end

  const SkyDecoration* chosen = nullptr;
  PathMode pathMode = PathMode::Ignore;
  std::vector<engine::Vec3> points;

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine fly();
};

/// The size a flyer's picture is drawn at: (screen width ÷ screen height) × scaleRatio ×
/// (the camera's half-height ÷ 13).
float FlyerScale(float scaleRatio, float halfHeight);

}  // namespace game
