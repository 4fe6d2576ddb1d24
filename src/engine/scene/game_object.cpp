/*
 * Keeps an object's cached active flag, its components and its scene's root list in step with the
 * transform tree. A change of activity takes two passes: refreshActiveInHierarchy first settles
 * the flags of the subtree, then propagateActivation runs the component callbacks, which therefore
 * see the new flags. Transform reports a new parent through rootChanged and then
 * onHierarchyChanged.
 */
#include "engine/scene/game_object.hpp"

#include <algorithm>

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"

namespace engine {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent()) o = o->parent();
  return o->scene_;
}

void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::changeBodySleeping(bool sleeping) {
  bodySleeping_ = sleeping;
  // One resting component is enough: the world is told once for the whole object and the loop
  // ends.
  for (const auto& c : components_)
    if (c->restsWithBody_) {
      world_.restingChanged(!sleeping);
      return;
    }
}

void GameObject::refreshActiveInHierarchy() {
  const GameObject* p = parent();
  const bool now = activeSelf_ && (!p || p->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below already agrees
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children()) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only the flag is recorded, since the effective state stays false; the
  // callbacks come when the ancestors become active.
  const bool parentActive = !parent() || parent()->activeInHierarchy();
  activeSelf_ = active;
  refreshActiveInHierarchy();
  if (parentActive) propagateActivation(active);
}

void GameObject::onHierarchyChanged(bool wasActiveInHierarchy) {
  refreshActiveInHierarchy();
  const bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy) propagateActivation(now);
}

void GameObject::propagateActivation(bool nowActive) {
  // Only the subtree whose effective state changes: children inactive by themselves stay so.
  if (nowActive) {
    // Walked by index because a callback may add components and make the vector grow. A component
    // added by an awake is woken by attach, and when the loop reaches it runEnable returns at
    // once.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        if (world_.building()) world_.queueAwake(c);
        else
          c->runAwake();
      } else if (c->enabled_) {
        c->runEnable();
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      c->runDisable();
      // Stopped here and not in runDisable: a component that is merely disabled keeps its
      // routines, so even one whose runDisable does nothing may have some to stop.
      world_.routines().stopAll(c);
    }
  }
  const auto children = transform_.children();  // callbacks may re-parent
  for (Transform* child : children)
    if (child->gameObject().activeSelf_ && child->parent() == &transform_)
      child->gameObject().propagateActivation(nowActive);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set only now, after construction, so a component's constructor cannot use
  // transform() or world(); awake is the first hook that can.
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (!activeInHierarchy()) return;  // awakes on first activation
  if (world_.building()) world_.queueAwake(c);
  else
    c->runAwake();
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (Transform* child : transform_.children()) {
    GameObject& o = child->gameObject();
    if (o.name_ == name) return &o;
    if (GameObject* found = o.findChild(name)) return found;
  }
  return nullptr;
}

void GameObject::rootChanged(Scene* previousScene, bool wasRoot) {
  const bool isRoot = parent() == nullptr;
  if (wasRoot == isRoot) return;
  if (wasRoot && previousScene) {
    auto& roots = previousScene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  }
  // A child that becomes a root joins the scene its old root belonged to; a root that becomes a
  // child drops its pointer and finds the scene by climbing.
  scene_ = isRoot ? previousScene : nullptr;
  if (isRoot && scene_) scene_->roots_.push_back(this);
}

int GameObject::rootIndex() const {
  Scene* s = scene_;
  if (!s) return 0;
  const auto& roots = s->roots_;
  return int(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace engine
