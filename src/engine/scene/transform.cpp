/*
 * Holds the pose maths and the parent links of the transform tree. Poses are stored relative to
 * the parent; worldMatrix() combines them lazily down from the root and caches the result until it
 * is marked stale. World setters convert their value into the parent's space and call the local
 * setters. setParent changes the links, then informs the owning GameObject about its root status
 * and its activity.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace engine {

namespace {
using Affine = Transform::Affine;
}

Transform::Affine Transform::localMatrix() const {
  const float rad = localRotation_ * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  // The columns are the rotated and scaled axes: at 90° with scale (2, 3), x becomes (0, 2) and y
  // becomes (-3, 0).
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.z = localPosition_.z;
  m.zScale = localScale_.z;
  return m;
}

const Transform::Affine& Transform::worldMatrix() const {
  if (!worldStale_) return world_;
  const Affine local = localMatrix();
  worldStale_ = false;
  if (!parent_) return world_ = local;
  // A stale parent is brought up to date first by this call. With the parent at (10, 0) turned by
  // 90° and a local position of (2, 0), the world position comes out as (10, 2).
  const Affine& p = parent_->worldMatrix();
  Affine& w = world_;
  w.a = p.a * local.a + p.c * local.b;
  w.b = p.b * local.a + p.d * local.b;
  w.c = p.a * local.c + p.c * local.d;
  w.d = p.b * local.c + p.d * local.d;
  w.tx = p.a * local.tx + p.c * local.ty + p.tx;
  w.ty = p.b * local.tx + p.d * local.ty + p.ty;
  w.z = p.z + local.z * p.zScale;
  w.zScale = p.zScale * local.zScale;
  return w;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->transformPoint(localPosition_);
}

void Transform::setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

// Multiplies scales axis by axis and ignores rotation. Under a parent scaled (2, 1), a child
// turned by 90° reports (2, 1), though its own x axis lies along the parent's unscaled y.
Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::right() const {
  const float r = rotation() * kDegToRad;
  return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
  const float r = rotation() * kDegToRad;
  return {-std::sin(r), std::cos(r)};
}

Vec3 Transform::transformPoint(Vec3 local) const { return worldMatrix().apply(local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Affine& m = worldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // A scale of zero on an axis flattens the space and cannot be undone, so a default point is
  // returned; setPosition under such a parent stores that point.
  if (det == 0 || m.zScale == 0) return {};
  const float x = world.x - m.tx, y = world.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, (world.z - m.z) / m.zScale};
}

void Transform::addWatch(TransformWatch& watch) {
  watch.next = watches_;
  watches_ = &watch;
}

void Transform::removeWatch(TransformWatch& watch) {
  // Walks the links themselves and not the nodes, so removing the first watch needs no special
  // case. A watch that is not in the list is ignored.
  for (TransformWatch** w = &watches_; *w; w = &(*w)->next)
    if (*w == &watch) {
      *w = watch.next;
      watch.next = nullptr;
      return;
    }
}

void Transform::queueWatches() {
  for (TransformWatch* w = watches_; w; w = w->next)
    if (!w->queued) {
      w->queued = true;
      w->queue->push_back(w);
    }
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  worldChanged();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->isChildOf(*this))) return;  // would make a cycle
  // World pose, activity and scene are read before detaching, because they all depend on the old
  // parent chain.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  Scene* oldScene = owner_.scene();
  const bool wasRoot = parent_ == nullptr;
  detachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  // Comes after the new link is set, since rootChanged compares the old root status with the
  // current parent.
  owner_.rootChanged(oldScene, wasRoot);
  // The local pose is now relative to another parent: it cannot be compared with the old one.
  for (TransformWatch* w = watches_; w; w = w->next) w->reparented = true;
  poseChanged();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3. An
    // axis the parent scales to 0 gets 0 to avoid the division.
    setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0});
  }
  // Left to the end so that the enable and disable callbacks see the final parent and pose.
  owner_.onHierarchyChanged(wasActive);
}

int Transform::siblingIndex() const {
  if (!parent_) return owner_.rootIndex();
  const auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  // The order of roots is not changed here.
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 2
  // gives B, C, A. setAsLastSibling relies on this with its huge index.
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at the parent, so a transform is not its own child; setParent tests that case
  // separately.
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
