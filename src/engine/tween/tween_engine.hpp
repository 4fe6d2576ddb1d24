// The tween engine: a world service that runs tweens every frame (after components and
// routines), on game time (the clock's deltaTime; a time scale of 0 stops them) or, for tweens
// marked so, on real time. The game runs two independent engines, TweensA and TweensB, so that
// stopping everything on one leaves the other running:
//   world.addService(std::make_unique<engine::TweensB>(world));
//   auto& tweens = world.service<engine::TweensB>();
//   tweens.move(t, {0, 4, 0}, 0.5f).setEase(Ease::OutBack).setDelay(0.2f).setId("cam")
//         .onComplete([] { ... });
//   tweens.scale(t, 0.0f, 0.3f).from();   // jumps to scale 0, grows back to its own scale
// Transform tweens take the transform's object as their target. Render and audio wrap value()
// and color() for alpha, tint, fill amount, camera size and volume.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/service.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class Transform;
class World;

enum class PathType {
  Linear,      ///< straight segments between the points
  CatmullRom,  ///< a smooth curve through every point
};

struct PathOptions {
  PathType type = PathType::Linear;
  bool local = false;         ///< points are local positions (else world positions)
  bool orientToPath = false;  ///< turns the object (z rotation) to face along the path
  float lookAhead = 0.001f;   ///< share of the path ahead used for the facing direction
  int resolution = 10;        ///< samples per segment used to move at an even speed
};

class TweenEngine : public Service {
 public:
  /// `defaultEase` applies to every tween until setEase.
  TweenEngine(World& world, Ease defaultEase);
  ~TweenEngine() override;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  void frameUpdate() override;

  // --- transform tweens (durations in seconds; positions in world units; angles in degrees) --
  Tween& move(Transform& t, Vec3 to, float duration);  ///< world position
  Tween& moveX(Transform& t, float to, float duration);
  Tween& moveY(Transform& t, float to, float duration);
  Tween& moveLocal(Transform& t, Vec3 to, float duration);
  Tween& moveLocalX(Transform& t, float to, float duration);
  Tween& moveLocalY(Transform& t, float to, float duration);
  Tween& scale(Transform& t, Vec3 to, float duration);  ///< local scale
  Tween& scale(Transform& t, float to, float duration);
  Tween& scaleX(Transform& t, float to, float duration);
  Tween& scaleY(Transform& t, float to, float duration);
  Tween& rotate(Transform& t, float degrees, float duration);  ///< world z rotation
  Tween& rotateLocal(Transform& t, float degrees, float duration);
  /// Knocks the value by `amount` and lets it swing back to where it was: `vibrato` swings,
  /// the swings back scaled by `elasticity` (0..1). Linear unless setEase.
  Tween& punchPosition(Transform& t, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
  Tween& punchScale(Transform& t, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
  Tween& punchRotation(Transform& t, float degrees, float duration, int vibrato = 10, float elasticity = 1);
  /// Moves through `points` in order (starting at the first) at an even speed.
  Tween& path(Transform& t, std::vector<Vec3> points, float duration, const PathOptions& options = {});

  // --- generic tweens ------------------------------------------------------------------------
  /// From a fixed start to an end, written through `setter`.
  Tween& value(const Object& target, float from, float to, float duration, std::function<void(float)> setter);
  Tween& value(const Object& target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
  Tween& value(const Object& target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
  Tween& color(const Object& target, Color from, Color to, float duration, std::function<void(Color)> setter);
  /// From the value `getter` reads when the tween starts (after its delay) to `end`.
  template <class T>
  Tween& to(const Object& target, std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return add(target, std::make_unique<detail::ValueTrack<T>>(std::move(getter), std::move(setter), end, end),
               duration);
  }
  /// Any track (engine modules with values of their own).
  Tween& add(const Object& target, std::unique_ptr<detail::TweenTrack> track, float duration);

  // --- kill ------------------------------------------------------------------------------------
  // With `complete`, each tween jumps to its end value and runs its completion callback.
  // All return how many tweens they ended.
  /// Every tween whose target is exactly this object.
  int kill(const Object& target, bool complete = false);
  /// Every tween on the transform's object.
  int kill(const Transform& target, bool complete = false);
  int killId(std::string_view id, bool complete = false);
  int killId(int id, bool complete = false);
  int killAll(bool complete = false);

  // --- queries -------------------------------------------------------------------------------
  bool isTweening(const Object& target) const;
  bool isTweening(std::string_view id) const;
  /// Tweens still running (or waiting out their delay).
  size_t count() const;
  Ease defaultEase() const { return defaultEase_; }
  World& world() const { return world_; }

 private:
  friend class Tween;
  template <class Match>
  int killWhere(Match match, bool complete);
  void onKilled();
  void compact();

  World& world_;
  Ease defaultEase_;
  std::vector<std::shared_ptr<Tween>> tweens_;  // creation order; dead ones until compaction
  int updating_ = 0;                            // > 0 while frameUpdate walks the list
  bool needsCompact_ = false;
};

/// Engine A: character moves and a few screen elements. Linear by default.
class TweensA final : public TweenEngine {
 public:
  explicit TweensA(World& world) : TweenEngine(world, Ease::Linear) {}
};

/// Engine B: everything else; its killAll is the game's global stop. Out-quad by default.
class TweensB final : public TweenEngine {
 public:
  explicit TweensB(World& world) : TweenEngine(world, Ease::OutQuad) {}
};

}  // namespace engine
