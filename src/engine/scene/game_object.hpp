// A scene object: name, tag, layer, active flag, transform and components. Objects belong to
// a scene; destroying one destroys its children and components with it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Scene;
class World;

class GameObject : public Object {
 public:
  GameObject(World& world, Scene* scene, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  /// The scene this object belongs to (its root's scene).
  Scene* scene() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }  ///< 0..31
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active (kept up to date, so asking is cheap).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    owned->hasFixedUpdate_ = overridesFixedUpdate<T>();
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Finds a descendant by name, depth first (this object excluded).
  GameObject* findChild(std::string_view name) const;

  /// Whether the Rigidbody2D on this object sleeps (kept by the physics; false without one).
  bool bodySleeping() const { return bodySleeping_; }
  void setBodySleeping(bool sleeping) {
    if (sleeping != bodySleeping_) changeBodySleeping(sleeping);
  }

  /// Called by Transform when the parent changed; replays enable/disable as needed.
  void onHierarchyChanged(bool wasActiveInHierarchy);
  int rootIndex() const;
  /// Keeps the scene's root list in step when the object becomes or stops being a root.
  void rootChanged(Scene* previousScene, bool wasRoot);

 private:
  friend class World;
  friend class Component;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
  }
  /// false when T inherits the empty fixedUpdate: the physics step need not visit it. A
  /// fixedUpdate T redeclares out of reach (protected, private) counts as its own.
  template <class T>
  static constexpr bool overridesFixedUpdate() {
    if constexpr (requires { &T::fixedUpdate; })
      return !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    else
      return true;
  }
  void attach(std::unique_ptr<Component> component);
  void changeBodySleeping(bool sleeping);
  void propagateActivation(bool nowActive);
  /// Recomputes the cached active-in-hierarchy flag of this subtree from the parent's.
  void refreshActiveInHierarchy();

  World& world_;
  Scene* scene_;  // for roots; children ask their root
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool bodySleeping_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t worldIndex_ = 0;
};

/// Shows or hides an object that may be gone: nothing happens through a null reference.
inline void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace engine
