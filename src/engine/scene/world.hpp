// The world: every live object, the loaded scenes, the clock, routines, templates, random
// numbers, resources, stored preferences, the engine services and the objects that higher
// layers keep per world (`local`). One world per app; tests make their own. `step` runs one frame:
//   services.beginFrame → [physics steps: fixedUpdate, start pending, services.fixedStep]
//   → start pending → update → routines → services.frameUpdate → services.render
//   → end-of-frame routines → destroy queued objects → scene loads → services.endFrame
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/service.hpp"
#include "engine/scene/templates.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/storage/resource_root.hpp"
#include "engine/storage/resources.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace engine {

struct WorldConfig {
  std::string resourceRoot = defaultResourceRoot();  ///< the read-only resource folder
  std::string dataFolder;                            ///< the profile's data folder; empty: no persistence
  uint64_t seed = 0;                                 ///< 0: seeded from the clock
};

class World {
 public:
  explicit World(const WorldConfig& config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects -------------------------------------------------------------------------------
  /// Creates an active object under `parent`, or as a root of the scene being built (or the
  /// active scene).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Destroys at the end of the frame (children and components with it).
  void destroy(GameObject& object);
  void destroy(Component& component);
  /// Destroys at once. Not while the object is in the middle of its own callbacks.
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  /// Finds the first active object with this name in the loaded scenes.
  GameObject* find(std::string_view name) const;
  /// Every active component of type T in the loaded scenes.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> out;
    for (GameObject* o : objects_)
      if (o && o->activeInHierarchy())
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  size_t objectCount() const;

  /// While a build scope is open, new components wait with awake until it closes, so that a
  /// builder can set their fields first (scene loads and templates open one).
  class BuildScope {
   public:
    explicit BuildScope(World& w, Scene* scene = nullptr);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
    Scene* previousScene_;
  };

  // --- frame ---------------------------------------------------------------------------------
  /// Runs one frame of `realSeconds` of real time.
  void step(float realSeconds);
  /// Runs one physics step alone: every component's fixedUpdate, then the services' (Box2D,
  /// Bullet). For benchmarks and tools that measure the physics step by itself.
  void stepPhysics() { runFixedStep(); }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  DataFolder& dataFolder() { return dataFolder_; }
  /// Where a picture the user asks to keep is written (not made until then); "" for none.
  const std::string& picturesFolder() const { return picturesFolder_; }
  void setPicturesFolder(std::string folder) { picturesFolder_ = std::move(folder); }
  Prefs& prefs() { return prefs_; }

  // --- services ------------------------------------------------------------------------------
  template <class T>
  T& addService(std::unique_ptr<T> service) {
    T& ref = *service;
    const size_t slot = detail::serviceSlot<T>();
    if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
    slots_[slot] = service.get();
    services_.push_back(std::move(service));
    return ref;
  }
  template <class T>
  T* findService() const {
    const size_t slot = detail::serviceSlot<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  /// The service of type T; a missing one is a programming error.
  template <class T>
  T& service() const {
    T* s = findService<T>();
    if (!s) missingService(typeid(T).name());
    return *s;
  }

  // --- objects of the layers above -----------------------------------------------------------
  /// This world's one T, made with T's parameterless constructor on first use and destroyed
  /// with the world (after its objects, before its services). State that a game keeps per
  /// world lives here, not in statics, so two worlds in one process never share it.
  template <class T>
  T& local() {
    std::shared_ptr<void>& slot = locals_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  /// This world's T; null until `local<T>()` made one.
  template <class T>
  T* findLocal() const {
    auto it = locals_.find(std::type_index(typeid(T)));
    return it == locals_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  [[noreturn]] static void missingService(const char* name);
  void registerObject(GameObject* o);
  void unregisterObject(GameObject* o);
  void queueAwake(Component* c);
  bool building() const { return buildDepth_ > 0; }
  void flushAwake();
  void registerBehaviour(Component* c) {
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
    if (c->hasFixedUpdate_) {
      c->fixedIndex_ = fixedBehaviours_.size();
      fixedBehaviours_.push_back(c);
      if (!steppersDirty_) steppers_.push_back(c->fixedIndex_);  // last in creation order
    }
  }
  void forgetBehaviour(Component* c);
  void startPending();
  void runFixedStep();
  /// A component that rests with its body may rest or step now (its body slept or woke, or
  /// it was told to rest or not); `mayStep` when it may step.
  void restingChanged(bool mayStep) {
    steppersDirty_ = true;
    if (mayStep && walkingSteppers_) restingWoke_ = true;
  }
  void collectSteppers();
  /// One component's physics step, if it takes part now.
  void stepFixed(Component* c) {
    if (!c || !c->enabled_ || c->destroyed_) return;  // isActiveAndEnabled, spelt out for the hot loop
    const GameObject& o = *c->owner_;
    if (!o.activeInHierarchy_ || (c->restsWithBody_ && o.bodySleeping_)) return;
    if (!c->started_) c->runStart();
    c->fixedUpdate();
  }
  void flushDestroyQueue();
  void destroyObjectTree(GameObject& object);
  void compactBehaviours();

  WorldConfig config_;
  Clock clock_;
  RoutineScheduler routines_;
  SceneManager scenes_;
  Templates templates_;
  Random random_;
  Resources resources_;
  DataFolder dataFolder_;
  std::string picturesFolder_;
  Prefs prefs_;

  std::vector<GameObject*> objects_;  // owned; null slots are reused
  std::vector<size_t> freeSlots_;
  std::vector<Component*> behaviours_;  // every awake component, in creation order
  // The awake components that have a fixedUpdate, in the same order: a tower's sprites,
  // colliders and sounds have none, and the physics step does not walk past them.
  std::vector<Component*> fixedBehaviours_;
  // Slots in fixedBehaviours_ of the ones that may step: a component resting with its
  // sleeping body is left out, so a tower at rest is not walked brick by brick. Collected
  // again before the next step after a change.
  std::vector<size_t> steppers_;
  bool steppersDirty_ = true;
  bool walkingSteppers_ = false;  // in the physics step's walk
  bool restingWoke_ = false;      // code woke a resting component during the walk
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  int buildDepth_ = 0;
  Scene* buildingScene_ = nullptr;
  bool behavioursDirty_ = false;

  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Service*> slots_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;
};

}  // namespace engine
