// A short stream of mud poured straight down: a two-point line from the object to whatever
// lies below it (a 3D ray, at most 2 world units), with a splash shown where the line ends.
// Begin starts it; End stops it and removes the stream object 0.6 s later.
//
// The line is kept as two points; when `lineSprite` is set, that sprite (the mud stream art)
// is stretched between them so the line shows.
#pragma once

#include <array>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

namespace game {

class DetectorStream : public engine::Component {
 public:
  static constexpr float kMaxLength = 2;    ///< world units
  static constexpr double kEndDelay = 0.6;  ///< seconds of game time from End to removal

  /// The line's two points, world units: 0 at the object, 1 at the end.
  std::array<engine::Vec3, 2> linePoints{};
  engine::Vec3 targetposition{};                   ///< where the stream ends this frame
  engine::Ref<engine::SpriteRenderer> lineSprite;  ///< optional: drawn between the points
  float lineWidth = 0.35f;                         ///< world units, for the sprite

  void Begin();
  void End();
  /// The first point below the object that the ray hits, or the point kMaxLength below it.
  engine::Vec3 FindEndPoint() const;
  /// The splash particle object (the first particle system among the children), if any.
  engine::GameObject* splash() const;

  void start() override;

 private:
  engine::Routine pour();
  engine::Routine showSplash();
  engine::Routine removeLater();
  void drawLine();

  engine::RoutineHandle pourRoutine_;
  engine::RoutineHandle splashRoutine_;
};

}  // namespace game
