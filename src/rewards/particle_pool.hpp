// The rub pieces of the scratch card: PARTICLE_COUNT invisible pieces spread over the ticket.
// The brush touching one shows it as a flake that flies off and fades; the card counts as
// uncovered once more than three quarters of them (94 of 125) have been touched, checked at once
// and then every 0.5 s, and `OnPoolEmpty` is raised once.
#pragma once

#include <string>

#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
struct Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ParticlePool : public engine::Component {
 public:
  static constexpr int PARTICLE_COUNT = 125;
  static constexpr float kSpread = 290;  ///< radius the pieces are spread over, local units
  static constexpr float kCompleteShare = 0.75f;
  static constexpr double kCheckSeconds = 0.5;

  std::string clone;  ///< template path of one piece
  engine::Signal<> OnPoolEmpty;
  /// Pieces touched since the last Init; one count shared by every pool of `world`.
  static int& DamageCount(engine::World& world);

  /// Spreads a fresh set of pieces and starts watching for completion.
  void Init();
  /// Stops watching and removes the pieces.
  void CleanUp();
  /// More than three quarters of the pieces touched.
  bool Complete() { return float(DamageCount(world())) / float(PARTICLE_COUNT) > kCompleteShare; }

 private:
  engine::Routine Watch();
  engine::RoutineHandle watcher_;
};

/// One rub piece: hidden until the brush (tag "Brush") touches it; then it shows, is pushed off
/// along the contact normal, fades out after 2 s and counts once.
class CollisionParticle : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Rigidbody2D> body;
  static constexpr float kMinPush = 20, kMaxPush = 40;  ///< force, for one physics step
  static constexpr float kFadeDelay = 2, kFadeSeconds = 1;

  void awake() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
