// Position, rotation and scale of an object, local to its parent, and the parent/child tree.
// Rotation is a single angle about the z axis in degrees (the game is 2D; z orders depth).
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

/// A service's watch on a transform it mirrors (a physics body): the first change of the local
/// pose after the watch was last taken queues it, so that the service looks only at transforms
/// that game code moved instead of at every one each step.
struct TransformWatch {
  std::vector<TransformWatch*>* queue = nullptr;  ///< where a change queues the watch
  bool queued = false;                            ///< in the queue; the service clears it when it takes the change
  bool reparented = false;         ///< put under another parent since: the local pose is on another footing
  TransformWatch* next = nullptr;  // the transform's next watch
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    poseChanged();
  }
  float localRotation() const { return localRotation_; }  ///< degrees about z
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    poseChanged();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    poseChanged();
  }

  /// Watches: every change of the local pose (position, rotation, scale, also through the world
  /// setters) and of the parent queues each watch once. The watch must be removed before it goes.
  void addWatch(TransformWatch& watch);
  void removeWatch(TransformWatch& watch);

  Vec3 position() const;  ///< world position
  void setPosition(Vec3 world);
  float rotation() const;  ///< world rotation, degrees
  void setRotation(float degrees);
  Vec3 lossyScale() const;  ///< world scale (product of the chain)

  /// Unit vectors of this object's axes in world space.
  Vec2 right() const;
  Vec2 up() const;

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the object keeps its world position and rotation.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform& child(int index) const { return *children_.at(size_t(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  bool isChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class World;

 public:
  struct Affine {  // 2D affine part plus depth
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0, zScale = 1;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, z + p.z * zScale}; }
  };
  /// The object-to-world matrix (renderers and physics read it). Kept until this pose or an
  /// ancestor's changes, so a tall tower's bricks are not rebuilt up the chain every read.
  const Affine& worldMatrix() const;

 private:
  Affine localMatrix() const;
  void detachFromParent();
  void poseChanged() {
    worldChanged();
    if (watches_) queueWatches();
  }
  void queueWatches();
  /// Marks this world matrix and every descendant's stale. A stale matrix's descendants are
  /// all stale too, so the walk stops at one already marked.
  void worldChanged() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* c : children_) c->worldChanged();
  }

  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_ = Vec3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  TransformWatch* watches_ = nullptr;
  mutable Affine world_{};
  mutable bool worldStale_ = true;
};

}  // namespace engine
