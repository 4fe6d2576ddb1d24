/*
 * Turns a collider's shape, offset and material into a Box2D fixture and keeps the two in step.
 * attach() takes the body of a Rigidbody2D on the object or a parent, or makes a static body of
 * its own, then maps the shape through world space into that body's frame. Material setters change
 * a live fixture in place, while geometry setters go through rebuild(), which detaches and
 * attaches again. A null fixture_ means not attached, and a setter then just stores its value.
 */
#include "engine/physics2d/collider2d.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d_internal.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {

// Box2D cannot hold shapes thinner than its slop; degenerate sizes are widened to this.
constexpr float kMinExtent = b2_linearSlop;

/// Maps points of the collider's object space into the body's frame.
struct ShapeFrame {
  Transform::Affine object;
  b2Transform body;
  // Without rotation or scale, an object at (5, 0) with its body at (3, 0) maps local (1, 0) to
  // world (6, 0), then to (3, 0) in the body's frame.
  b2Vec2 map(Vec2 local) const {
    const Vec3 w = object.apply({local.x, local.y, 0});
    return b2MulT(body, b2Vec2(w.x, w.y));
  }
  // A Box2D circle cannot become an ellipse, so the longer axis wins: radius 0.5 under scale (2,
  // 3) gives 1.5.
  float scale() const { return std::max(std::hypot(object.a, object.b), std::hypot(object.c, object.d)); }
};

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void Collider2D::onEnable() { attach(); }
void Collider2D::onDisable() { detach(); }
void Collider2D::onDestroy() { detach(); }

void Collider2D::attach() {
  if (fixture_ || !alive()) return;
  Physics2D* physics = findPhysics2D(*this);
  if (!physics) return;
  b2World& world = physics->b2world();

  Rigidbody2D* rb = gameObject().getComponentInParent<Rigidbody2D>();
  b2Body* body = nullptr;
  if (rb && rb->ensureBody()) {
    body = rb->body_;
    rigidbody_ = rb;
  } else {
    const Transform& t = transform();
    const Vec3 wp = t.position();
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = {wp.x, wp.y};
    bd.angle = t.rotation() * kDegToRad;
    staticBody_ = world.CreateBody(&bd);
    // track() must come first, as registerBody() uses the record's transform. With awake false,
    // syncAfterStep() writes no pose back for this static body.
    staticRecord_.track(staticBody_, transform(), nullptr, false);
    physics->registerBody(staticRecord_);
    body = staticBody_;
    rigidbody_ = nullptr;
  }

  // The body's frame is its object's world pose; read it from the transforms so that a body
  // whose object was just placed by game code gets the shape where the object is.
  ShapeFrame frame;
  frame.object = transform().worldMatrix();
  {
    const Transform& bt = rigidbody_ ? rigidbody_->transform() : transform();
    const Vec3 bp = bt.position();
    frame.body.Set({bp.x, bp.y}, bt.rotation() * kDegToRad);
  }

  b2PolygonShape polygon;
  b2CircleShape circle;
  b2Shape* shape = &polygon;
  switch (shape_) {
    case Shape::Box: {
      const float hx = std::max(std::abs(size_.x) / 2, kMinExtent);
      const float hy = std::max(std::abs(size_.y) / 2, kMinExtent);
      const Vec2 o = def_.offset;
      // Mapping each corner carries the object's rotation and uneven scale relative to the body
      // into the shape. Set() builds the hull itself, so a mirroring scale may reverse the corner
      // order.
      const b2Vec2 pts[4] = {frame.map({o.x - hx, o.y - hy}), frame.map({o.x + hx, o.y - hy}),
                             frame.map({o.x + hx, o.y + hy}), frame.map({o.x - hx, o.y + hy})};
      polygon.Set(pts, 4);
      break;
    }
    case Shape::Circle:
      circle.m_p = frame.map(def_.offset);
      circle.m_radius = std::max(std::abs(radius_) * frame.scale(), kMinExtent);
      shape = &circle;
      break;
    case Shape::Polygon: {
      if (points_.size() < 3 || points_.size() > size_t(b2_maxPolygonVertices)) {
        log::warning("PolygonCollider2D on '" + gameObject().name() + "' needs 3 to 8 points; it is left out");
        // The static body was already made and registered above, so it has to be undone here.
        if (staticBody_) detach();
        rigidbody_ = nullptr;
        return;
      }
      b2Vec2 pts[b2_maxPolygonVertices];
      for (size_t i = 0; i < points_.size(); ++i) pts[i] = frame.map(points_[i] + def_.offset);
      polygon.Set(pts, int32(points_.size()));
      break;
    }
  }

  b2FixtureDef fd;
  fd.shape = shape;
  fd.density = def_.density;
  fd.friction = def_.friction;
  fd.restitution = def_.bounciness;
  fd.isSensor = def_.isTrigger;
  layer_ = gameObject().layer();  // the contact filter and queries read the full 32-layer matrix
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = body->CreateFixture(&fd);
  if (rigidbody_) {
    rigidbody_->colliders_.push_back(this);
    rigidbody_->applyMass();
  }
}

void Collider2D::detach() {
  // Cleared before the body is destroyed: Box2D then reports the fixture to SayGoodbye(), which
  // would otherwise queue this collider for reattaching.
  b2Fixture* f = std::exchange(fixture_, nullptr);
  Physics2D* physics = world().findService<Physics2D>();
  if (staticBody_) {
    if (physics) {
      // Unregistering first keeps the registry from holding a record whose body is gone; the
      // fixture goes with the body.
      physics->unregisterBody(staticRecord_);
      physics->b2world().DestroyBody(staticBody_);
    }
    staticBody_ = nullptr;
    staticRecord_.body = nullptr;
  } else if (f && rigidbody_) {
    Rigidbody2D* rb = rigidbody_;
    auto& list = rb->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (rb->body_) {
      rb->body_->DestroyFixture(f);
      rb->applyMass();
    }
  }
  rigidbody_ = nullptr;
}

void Collider2D::rebuild() {
  if (!fixture_) return;
  detach();
  attach();
}

// --- properties ------------------------------------------------------------------------------

void Collider2D::setIsTrigger(bool trigger) {
  def_.isTrigger = trigger;
  if (fixture_) fixture_->SetSensor(trigger);
}
void Collider2D::setOffset(Vec2 offset) {
  def_.offset = offset;
  rebuild();
}
void Collider2D::setDensity(float density) {
  def_.density = density;
  if (!fixture_) return;
  // SetDensity() alone leaves the body's mass as it was.
  fixture_->SetDensity(density);
  if (rigidbody_) rigidbody_->applyMass();
}
void Collider2D::setFriction(float friction) {
  def_.friction = friction;
  // Box2D mixes friction when a contact is created, so contacts that already exist keep their old
  // value.
  if (fixture_) fixture_->SetFriction(friction);
}
void Collider2D::setBounciness(float bounciness) {
  def_.bounciness = bounciness;
  if (fixture_) fixture_->SetRestitution(bounciness);
}

void Collider2D::refreshFilter() {
  // ShouldCollide() reads this copy, not the object's layer, so it must be refreshed for a layer
  // change to count.
  layer_ = gameObject().layer();
  if (fixture_) fixture_->Refilter();
}

Bounds Collider2D::bounds() const {
  if (!fixture_) return {};
  const b2AABB& box = fixture_->GetAABB(0);
  // Extents are half sizes: a box from (0, 0) to (4, 2) gives centre (2, 1) and extents (2, 1).
  const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
  return {{c.x, c.y, 0}, {e.x, e.y, 0}};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const { return fixture_ && fixture_->TestPoint(toB2(worldPoint)); }

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  rebuild();
}
void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  rebuild();
}
void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  rebuild();
}

}  // namespace engine
