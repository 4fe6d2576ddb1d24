// The fingers on the scratch card: while active, a brush (a 2D collider tagged "Brush" with the
// eraser the mask camera sees) follows each finger, 50 world units in front of `cam`, and the
// scratch sound plays while a finger drags. A finger takes `brush` when no other rubs with it;
// every further finger at the same time takes one more, made from `brushTemplate` beside it,
// put away when its finger lifts and kept for the next. The ticket takes every finger while it
// is active (elsewhere only the first one counts).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
struct Finger;
}  // namespace engine

namespace game {

class BrushController : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> brush;
  engine::Ref<engine::GameObject> brushSprite;
  /// The brush of each further finger; its sprite is its child named like `brushSprite`. Empty:
  /// only one finger rubs.
  std::string brushTemplate;
  engine::Ref<engine::AudioSource> scratchSound;
  static constexpr float kDepth = 50;  ///< world units in front of `cam`
  static constexpr float kMoveSeconds = 0.01f;
  /// A game controller rubs too: while A is held the first brush sweeps the prize window to and
  /// fro, and the left stick moves it over the window as a finger would (canvas pixels, y down).
  engine::Vec2 padRubCentre{360, 610};
  engine::Vec2 padRubHalfSize{175, 120};
  static constexpr double kSweepPeriodX = 1.3, kSweepPeriodY = 4.1;  ///< real seconds

  void update() override;

  void onEnable() override;
  void onDisable() override;

  /// The brushes made so far, `brush` first (for tests).
  size_t BrushCount() const { return brushes_.size(); }

 private:
  static constexpr int kPadFinger = -100;  ///< the finger number a controller's rub carries
  struct FingerBrush {
    engine::Ref<engine::GameObject> brush, sprite;
    int finger = 0;
    double landed = 0;  ///< the finger's downTime
    bool down = false;  ///< a finger rubs with it now
  };
  engine::Vec3 WorldPoint(const engine::Finger& finger) const;
  /// The brush of this finger, if it has one.
  FingerBrush* BrushOf(const engine::Finger& finger);
  /// A brush no finger rubs with, made when there is none (null when none can be made).
  FingerBrush* FreeBrush();
  void OnFingerDown(const engine::Finger& finger);
  void OnFingerDrag(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger& finger);
  void PadRub(engine::Vec2 offset);
  void EndPadRub();
  std::vector<FingerBrush> brushes_;
  bool padRubbing_ = false;
  double padRubSeconds_ = 0;
  engine::Connection down_, drag_, up_;
  bool multiTouchBefore_ = false;
};

}  // namespace game
