// Behaviour attached to a GameObject, with the lifecycle the game is written against:
//   awake        once, when the object is first active in the hierarchy ("created")
//   onEnable     every time the component becomes active and enabled
//   start        once, before its first frame or physics step
//   update       every frame;  fixedUpdate  every physics step
//   onDisable    every time it stops being active and enabled
//   onDestroy    once, when destroyed (only if awake ran)
// Routines started by a component die with it and stop when its object is deactivated.
#pragma once

#include "engine/core/object.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
struct Collision2D;
class Collider2D;
struct PointerEvent;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Hooks. Public so that engine modules (physics, input, render) can deliver them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  /// Just before the object is drawn.
  virtual void onWillRender() {}

  bool hasAwoken() const { return awoken_; }
  bool hasStarted() const { return started_; }

  /// true: fixedUpdate is not called while the Rigidbody2D on this object sleeps (a body at
  /// rest that nothing moves): for behaviour that only acts on a moving body. A body that wakes
  /// by a contact gets its fixedUpdate from the next step on, one woken by code at once.
  void setRestsWithBody(bool rests);
  bool restsWithBody() const { return restsWithBody_; }

 private:
  friend class GameObject;
  friend class World;
  void runAwake();
  void runEnable();
  void runDisable();
  void runStart();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
  bool restsWithBody_ = false;
  // false only for a type known not to override fixedUpdate: the physics step skips it.
  bool hasFixedUpdate_ = true;
  size_t behaviourIndex_ = size_t(-1);  // slot in the world's list of awake components
  size_t fixedIndex_ = size_t(-1);      // slot in the world's list of those with a fixedUpdate
};

}  // namespace engine
