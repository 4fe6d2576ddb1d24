// Ray, shape-cast and overlap queries against the fixtures of the 2D world.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics2d/physics2d_internal.hpp"
#include "engine/physics2d/sweep_reference.hpp"

namespace engine {

namespace {

// Unlimited casts stop this far away (world units): far beyond any tower.
constexpr float kMaxCastDistance = 1.0e5f;

struct ClosestRay : b2RayCastCallback {
  uint32_t mask;
  bool triggers;
  b2Fixture* fixture = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;
  ClosestRay(uint32_t m, bool t) : mask(m), triggers(t) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
    if (!queryAccepts(f, mask, triggers)) return -1;  // ignore and go on
    fixture = f;
    point = p;
    normal = n;
    fraction = fr;
    return fr;  // clip the ray to this hit
  }
};

/// Calls fn(fixture) for every fixture whose (fattened) AABB overlaps `box`.
template <class Fn>
struct AabbQuery : b2QueryCallback {
  Fn fn;
  explicit AabbQuery(Fn f) : fn(std::move(f)) {}
  bool ReportFixture(b2Fixture* f) override { return fn(f); }
};
template <class Fn>
void queryAabb(b2World& world, const b2AABB& box, Fn fn) {
  AabbQuery<Fn> q(std::move(fn));
  world.QueryAABB(&q, box);
}

RaycastHit2D hitFor(b2Fixture* f, b2Vec2 point, b2Vec2 normal, float distance, float fraction, b2Vec2 centroid) {
  RaycastHit2D h;
  h.point = toVec(point);
  h.normal = toVec(normal);
  h.distance = distance;
  h.fraction = fraction;
  h.centroid = toVec(centroid);
  h.collider = colliderOf(f);
  h.rigidbody = h.collider ? h.collider->attachedRigidbody() : nullptr;
  return h;
}

/// Sweeps `shape` at `xf` along unit `dir` for `distance` against one fixture.
std::optional<RaycastHit2D> castAgainst(b2Fixture* f, const b2Shape& shape, const b2Transform& xf, b2Vec2 dir,
                                        float distance, float queryDistance) {
  const b2Transform& fxf = f->GetBody()->GetTransform();
  std::optional<RaycastHit2D> best;
  for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
    b2ShapeCastInput in;
    in.proxyA.Set(f->GetShape(), child);
    in.proxyB.Set(&shape, 0);
    in.transformA = fxf;
    in.transformB = xf;
    in.translationB = distance * dir;
    b2ShapeCastOutput out;
    if (b2ShapeCast(&out, &in)) {
      const float d = out.lambda * distance;
      if (!best || d < best->distance)
        best = hitFor(f, out.point, out.normal, d, queryDistance > 0 ? d / queryDistance : 0, xf.p + d * dir);
    } else if (b2TestOverlap(f->GetShape(), child, &shape, 0, fxf, xf)) {
      // Started inside: report it where it stands.
      b2DistanceInput di;
      di.proxyA = in.proxyA;
      di.proxyB = in.proxyB;
      di.transformA = fxf;
      di.transformB = xf;
      di.useRadii = false;
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput dout;
      b2Distance(&dout, &cache, &di);
      best = hitFor(f, dout.pointA, -dir, 0, 0, xf.p);
      break;
    }
  }
  return best;
}

b2AABB sweptBox(const b2AABB& start, b2Vec2 dir, float from, float to) {
  b2AABB a, b, out;
  a.lowerBound = start.lowerBound + from * dir;
  a.upperBound = start.upperBound + from * dir;
  b.lowerBound = start.lowerBound + to * dir;
  b.upperBound = start.upperBound + to * dir;
  out.Combine(a, b);
  return out;
}

}  // namespace

std::optional<RaycastHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                               bool hitTriggers) {
  flush();
  const float len = direction.length();
  if (len <= 0 || !(distance >= 0)) return std::nullopt;
  const float d = std::min(distance, kMaxCastDistance);
  const b2Vec2 dir = (1.0f / len) * toB2(direction);
  const b2Vec2 p1 = toB2(origin);
  // A ray that starts inside a collider hits it at once.
  if (Collider2D* inside = overlapPoint(origin, layerMask, hitTriggers))
    return hitFor(inside->fixture_, p1, -dir, 0, 0, p1);
  if (d <= 0) return std::nullopt;
  ClosestRay cb(layerMask, hitTriggers);
  impl_->world.RayCast(&cb, p1, p1 + d * dir);
  if (!cb.fixture) return std::nullopt;
  const float dist = cb.fraction * d;
  return hitFor(cb.fixture, cb.point, cb.normal, dist, std::isinf(distance) ? 0 : cb.fraction, cb.point);
}

namespace {

/// The fixtures a sweep has met, by address: a sweep over a fallen tower meets hundreds, and
/// each band's query reports again the ones the band before reported. Open addressing in a
/// table reused from sweep to sweep; `clear` only moves to the next generation.
class FixtureSet {
 public:
  void clear() {
    if (++generation_ == 0) {  // wrapped: old marks would read as current
      for (Slot& s : slots_) s.generation = 0;
      generation_ = 1;
    }
    size_ = 0;
  }
  /// Adds `f`; false when it was there already.
  bool insert(const b2Fixture* f) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    return place(f);
  }

 private:
  struct Slot {
    const b2Fixture* fixture = nullptr;
    uint32_t generation = 0;
  };
  bool place(const b2Fixture* f) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = (reinterpret_cast<uintptr_t>(f) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.generation != generation_) {
        s = {f, generation_};
        ++size_;
        return true;
      }
      if (s.fixture == f) return false;
    }
  }
  void grow() {
    std::vector<const b2Fixture*> held;
    held.reserve(size_);
    for (const Slot& s : slots_)
      if (s.generation == generation_) held.push_back(s.fixture);
    slots_.assign(std::max<size_t>(64, slots_.size() * 2), Slot{});
    generation_ = 1;
    size_ = 0;
    for (const b2Fixture* f : held) place(f);
  }
  std::vector<Slot> slots_;
  uint32_t generation_ = 1;
  size_t size_ = 0;
};

/// The least distance along unit `dir` at which a box moving from `start` can first touch
/// `target` (0 when they overlap already; infinite when it never reaches it). No shape inside
/// `target` can be hit sooner, so a sweep casts only candidates whose bound is within its best hit.
float entryDistance(const b2AABB& start, b2Vec2 dir, const b2AABB& target) {
  float enter = 0;
  const float lo[2] = {start.lowerBound.x, start.lowerBound.y}, hi[2] = {start.upperBound.x, start.upperBound.y};
  const float tlo[2] = {target.lowerBound.x, target.lowerBound.y}, thi[2] = {target.upperBound.x, target.upperBound.y};
  const float d[2] = {dir.x, dir.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] > 0) enter = std::max(enter, (tlo[axis] - hi[axis]) / d[axis]);
    else if (d[axis] < 0)
      enter = std::max(enter, (thi[axis] - lo[axis]) / d[axis]);
    else if (thi[axis] < lo[axis] || tlo[axis] > hi[axis])
      return std::numeric_limits<float>::infinity();
  }
  // A little short of the boxes' meeting, so that rounding never skips a hit right there.
  return std::max(0.0f, enter - b2_linearSlop);
}

float entryDistance(const b2AABB& start, b2Vec2 dir, b2Fixture* f) {
  float bound = std::numeric_limits<float>::infinity();
  for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
    bound = std::min(bound, entryDistance(start, dir, f->GetAABB(child)));
  return bound;
}

struct SweepCandidate {
  b2Fixture* fixture;
  float bound;     // no hit nearer than this (world units)
  uint32_t order;  // in the order the broad phase reported them: the earlier wins a tie
};

/// Nearest hit of `shape` swept from `xf` along `direction`. Searches the broad phase in bands
/// of growing length so that a long sweep over a tall tower only looks at the shapes near its
/// first contact, not every shape in the column. Within a band the candidates are cast nearest
/// bound first, and only while their bound is within the best hit so far (`prune`); unpruned,
/// every candidate is cast. Both report the same hit: the nearest, and of equally near ones the
/// first the broad phase reported.
std::optional<RaycastHit2D> sweepClosest(b2World& world, const b2Shape& shape, const b2Transform& xf, Vec2 direction,
                                         float distance, uint32_t mask, bool triggers, bool prune) {
  static thread_local FixtureSet tested;
  static thread_local std::vector<SweepCandidate> band;
  const float len = direction.length();
  b2AABB start;
  shape.ComputeAABB(&start, xf, 0);
  const b2Vec2 dir = len > 0 ? (1.0f / len) * toB2(direction) : b2Vec2(0, 0);
  const float total = len > 0 ? std::min(std::max(distance, 0.0f), kMaxCastDistance) : 0.0f;
  const float queryDistance = std::isinf(distance) ? 0.0f : total;
  const b2Vec2 ext = start.GetExtents();
  float lo = 0;
  float hi = std::min(total, std::max(2 * std::max(ext.x, ext.y), 1.0f));
  std::optional<RaycastHit2D> best;
  uint32_t bestOrder = 0, order = 0;
  tested.clear();
  for (;;) {
    band.clear();
    queryAabb(world, sweptBox(start, dir, lo, hi), [&](b2Fixture* f) {
      if (queryAccepts(f, mask, triggers) && tested.insert(f))
        band.push_back({f, prune ? entryDistance(start, dir, f) : 0.0f, order++});
      return true;
    });
    if (prune)
      std::sort(band.begin(), band.end(), [](const SweepCandidate& a, const SweepCandidate& b) {
        return a.bound < b.bound || (a.bound == b.bound && a.order < b.order);
      });
    for (const SweepCandidate& c : band) {
      if (prune && best && c.bound > best->distance) break;
      auto h = castAgainst(c.fixture, shape, xf, dir, total, queryDistance);
      if (h && (!best || h->distance < best->distance || (h->distance == best->distance && c.order < bestOrder))) {
        best = h;
        bestOrder = c.order;
      }
    }
    if ((best && best->distance <= hi) || hi >= total) break;
    lo = hi;
    hi = std::min(total, hi * 4);
  }
  return best;
}

std::vector<RaycastHit2D> sweepAll(b2World& world, const b2Shape& shape, const b2Transform& xf, Vec2 direction,
                                   float distance, uint32_t mask, bool triggers) {
  const float len = direction.length();
  b2AABB start;
  shape.ComputeAABB(&start, xf, 0);
  const b2Vec2 dir = len > 0 ? (1.0f / len) * toB2(direction) : b2Vec2(0, 0);
  const float total = len > 0 ? std::min(std::max(distance, 0.0f), kMaxCastDistance) : 0.0f;
  const float queryDistance = std::isinf(distance) ? 0.0f : total;
  std::vector<RaycastHit2D> hits;
  queryAabb(world, sweptBox(start, dir, 0, total), [&](b2Fixture* f) {
    if (!queryAccepts(f, mask, triggers)) return true;
    if (auto h = castAgainst(f, shape, xf, dir, total, queryDistance)) hits.push_back(*h);
    return true;
  });
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

b2PolygonShape boxShape(Vec2 size) {
  b2PolygonShape box;
  box.SetAsBox(std::max(std::abs(size.x) / 2, b2_linearSlop), std::max(std::abs(size.y) / 2, b2_linearSlop));
  return box;
}

b2CircleShape circleShape(float radius) {
  b2CircleShape c;
  c.m_radius = std::max(std::abs(radius), b2_linearSlop);
  return c;
}

template <class Fn>
void overlapping(b2World& world, const b2Shape& shape, const b2Transform& xf, uint32_t mask, bool triggers, Fn fn) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  queryAabb(world, box, [&](b2Fixture* f) {
    if (!queryAccepts(f, mask, triggers)) return true;
    const b2Transform& fxf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(f->GetShape(), child, &shape, 0, fxf, xf)) return fn(f);
    return true;
  });
}

}  // namespace

std::optional<RaycastHit2D> Physics2D::boxCast(Vec2 center, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                               uint32_t layerMask, bool hitTriggers) {
  flush();
  const b2PolygonShape box = boxShape(size);
  const b2Transform xf(toB2(center), b2Rot(angleDeg * kDegToRad));
  return sweepClosest(impl_->world, box, xf, direction, distance, layerMask, hitTriggers, true);
}

struct Physics2DAccess {
  static b2World& world(Physics2D& physics) { return physics.b2world(); }
};

std::optional<RaycastHit2D> detail::boxCastEveryCandidate(Physics2D& physics, Vec2 center, Vec2 size, float angleDeg,
                                                          Vec2 direction, float distance, uint32_t layerMask,
                                                          bool hitTriggers) {
  physics.flush();
  const b2PolygonShape box = boxShape(size);
  const b2Transform xf(toB2(center), b2Rot(angleDeg * kDegToRad));
  return sweepClosest(Physics2DAccess::world(physics), box, xf, direction, distance, layerMask, hitTriggers, false);
}

std::optional<RaycastHit2D> Rigidbody2D::cast(Vec2 direction, float distance) {
  Physics2D* physics = findPhysics2D(*this);
  if (!physics) return std::nullopt;
  physics->flush();
  const float len = direction.length();
  if (!body_ || len <= 0 || !(distance > 0)) return std::nullopt;
  const b2Vec2 dir = (1.0f / len) * toB2(direction);
  const float total = std::min(distance, kMaxCastDistance);
  const b2Transform& xf = body_->GetTransform();
  std::optional<RaycastHit2D> best;
  for (b2Fixture* own = body_->GetFixtureList(); own; own = own->GetNext()) {
    const Collider2D* mine = colliderOf(own);
    if (!mine || own->IsSensor()) continue;
    const uint32_t mask = physics->collisionMask(mine->layer());
    const b2Shape& shape = *own->GetShape();
    b2AABB start;
    shape.ComputeAABB(&start, xf, 0);
    queryAabb(*body_->GetWorld(), sweptBox(start, dir, 0, total), [&](b2Fixture* f) {
      if (f->GetBody() == body_ || !queryAccepts(f, mask, false)) return true;
      auto h = castAgainst(f, shape, xf, dir, total, total);
      if (h && (!best || h->distance < best->distance)) best = h;
      return true;
    });
  }
  return best;
}

std::optional<RaycastHit2D> Physics2D::circleCast(Vec2 center, float radius, Vec2 direction, float distance,
                                                  uint32_t layerMask, bool hitTriggers) {
  flush();
  const b2CircleShape circle = circleShape(radius);
  const b2Transform xf(toB2(center), b2Rot(0));
  return sweepClosest(impl_->world, circle, xf, direction, distance, layerMask, hitTriggers, true);
}

std::vector<RaycastHit2D> Physics2D::circleCastAll(Vec2 center, float radius, Vec2 direction, float distance,
                                                   uint32_t layerMask, bool hitTriggers) {
  flush();
  const b2CircleShape circle = circleShape(radius);
  return sweepAll(impl_->world, circle, b2Transform(toB2(center), b2Rot(0)), direction, distance, layerMask,
                  hitTriggers);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t layerMask, bool hitTriggers) {
  flush();
  const b2Vec2 p = toB2(point);
  b2AABB box;
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  Collider2D* found = nullptr;
  queryAabb(impl_->world, box, [&](b2Fixture* f) {
    if (!queryAccepts(f, layerMask, hitTriggers) || !f->TestPoint(p)) return true;
    found = colliderOf(f);
    return false;
  });
  return found;
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask, bool hitTriggers) {
  flush();
  Collider2D* found = nullptr;
  overlapping(impl_->world, boxShape(size), b2Transform(toB2(center), b2Rot(angleDeg * kDegToRad)), layerMask,
              hitTriggers, [&](b2Fixture* f) {
                found = colliderOf(f);
                return false;
              });
  return found;
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool hitTriggers) {
  flush();
  Collider2D* found = nullptr;
  overlapping(impl_->world, circleShape(radius), b2Transform(toB2(center), b2Rot(0)), layerMask, hitTriggers,
              [&](b2Fixture* f) {
                found = colliderOf(f);
                return false;
              });
  return found;
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask,
                                                  bool hitTriggers) {
  flush();
  std::vector<Collider2D*> out;
  overlapping(impl_->world, boxShape(size), b2Transform(toB2(center), b2Rot(angleDeg * kDegToRad)), layerMask,
              hitTriggers, [&](b2Fixture* f) {
                out.push_back(colliderOf(f));
                return true;
              });
  return out;
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask, bool hitTriggers) {
  flush();
  std::vector<Collider2D*> out;
  overlapping(impl_->world, circleShape(radius), b2Transform(toB2(center), b2Rot(0)), layerMask, hitTriggers,
              [&](b2Fixture* f) {
                out.push_back(colliderOf(f));
                return true;
              });
  return out;
}

}  // namespace engine
