#include "engine/scene/world.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "engine/core/log.hpp"

namespace engine {

namespace detail {
// serviceSlot calls this once per service type, so slots are numbered from 0 by first use and may
// differ between runs.
size_t nextServiceSlot() {
  static size_t next = 0;
  return next++;
}
}  // namespace detail

namespace {
// Zero asks for a seed from the clock; another value is used as it is, which makes a run
// repeatable.
uint64_t seedFrom(uint64_t configured) {
  if (configured != 0) return configured;
  return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

// Members are initialised in the order they are declared, not listed, so dataFolder_ must be
// declared before prefs_, which is built from it.
World::World(const WorldConfig& config)
    : config_(config),
      routines_(clock_),
      scenes_(*this),
      templates_(*this),
      random_(seedFrom(config.seed)),
      resources_(config.resourceRoot),
      dataFolder_(config.dataFolder),
      prefs_(dataFolder_) {}

World::~World() {
  // Scenes first (their objects get onDisable/onDestroy while services still exist), then
  // anything created outside a scene, then the layers' own objects, then the services in
  // reverse order of adding.
  while (scenes_.sceneCount() > 0) scenes_.unloadNow(scenes_.sceneAt(scenes_.sceneCount() - 1).name());
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* o = objects_[i]; o && !o->parent()) destroyNow(*o);  // frees its subtree too
  routines_.stopEverything();
  locals_.clear();
  while (!services_.empty()) services_.pop_back();
}

void World::missingService(const char* name) {
  std::cerr << "engine service missing: " << name << '\n';
  std::abort();
}

// --- objects ---------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
  // A child stores no scene because it asks its root. A root goes to the scene being built, else
  // to the first loaded one, else to none.
  Scene* scene = parent ? nullptr : (buildingScene_ ? buildingScene_ : scenes_.activeScene());
  auto* o = new GameObject(*this, scene, std::move(name));
  registerObject(o);
  if (parent) {
    // Linked directly rather than through setParent: the new object has no components or watches
    // yet, so only its cached active flag needs an update.
    o->transform().parent_ = &parent->transform();
    parent->transform().children_.push_back(&o->transform());
    o->refreshActiveInHierarchy();
  } else if (scene) {
    scene->roots_.push_back(o);
  }
  return *o;
}

void World::registerObject(GameObject* o) {
  // Freed slots are reused first, so objects_ grows only when none is empty. An object's index
  // stays the same for its whole life.
  if (!freeSlots_.empty()) {
    o->worldIndex_ = freeSlots_.back();
    freeSlots_.pop_back();
    objects_[o->worldIndex_] = o;
  } else {
    o->worldIndex_ = objects_.size();
    objects_.push_back(o);
  }
}

void World::unregisterObject(GameObject* o) {
  objects_[o->worldIndex_] = nullptr;
  freeSlots_.push_back(o->worldIndex_);
}

// Empty slots are subtracted: 10 slots with 3 free make 7 objects.
size_t World::objectCount() const { return objects_.size() - freeSlots_.size(); }

// Only marks and queues; the object stays alive until the queue is flushed, and a repeated call
// does nothing.
void World::destroy(GameObject& object) {
  if (!object.alive() || object.destroyScheduled()) return;
  object.markDestroyScheduled();
  destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
  if (!component.alive() || component.destroyScheduled()) return;
  component.markDestroyScheduled();
  componentDestroyQueue_.push_back(&component);
}

void World::destroyObjectTree(GameObject& object) {
  // Children first, so that a parent's onDestroy still sees a consistent (empty) subtree.
  const auto children = object.transform().children();
  for (Transform* child : children) destroyObjectTree(child->gameObject());
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    // Disable and the stopping of routines come while the component still counts as present.
    // destroyed_ is set before onDestroy, so getComponent no longer returns it from inside that
    // callback.
    c->runDisable();
    routines_.stopAll(c.get());
    c->destroyed_ = true;
    // A component that did not awake, such as one on an object inactive since its creation, gets
    // no onDestroy.
    if (c->awoken_) c->onDestroy();
    c->endLife();
  }
  object.endLife();
}

void World::destroyNow(GameObject& object) {
  if (!object.alive()) return;
  // Disable the whole tree first so that every onDisable runs before any onDestroy.
  destroyObjectTree(object);
  // Detach and free the tree.
  std::vector<GameObject*> doomed;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    doomed.push_back(o);
    for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
  }
  if (object.parent()) {
    object.transform().detachFromParent();
  } else if (object.scene_) {
    auto& roots = object.scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  }
  for (GameObject* o : doomed) {
    for (auto& c : o->components_) {
      forgetBehaviour(c.get());
      // A component of the tree queued for destruction goes with it, not later from the queue.
      std::replace(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), c.get(),
                   static_cast<Component*>(nullptr));
    }
    unregisterObject(o);
  }
  behavioursDirty_ = true;
  for (GameObject* o : doomed) {
    auto& q = destroyQueue_;
    std::replace(q.begin(), q.end(), o, static_cast<GameObject*>(nullptr));
    delete o;
  }
}

void World::destroyNow(Component& component) {
  if (!component.alive()) return;
  // Taken first, because the owner's list is needed at the end to free the component.
  GameObject& owner = component.gameObject();
  component.runDisable();
  routines_.stopAll(&component);
  component.destroyed_ = true;
  if (component.awoken_) component.onDestroy();
  component.endLife();
  forgetBehaviour(&component);
  std::replace(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component,
               static_cast<Component*>(nullptr));
  behavioursDirty_ = true;
  auto& list = owner.components_;
  // Erasing frees the component, so this comes last and the reference must not be used after it.
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }), list.end());
}

namespace {
// Depth first through active objects only: an inactive object of the same name earlier in the
// tree (a hidden card of several alike) must not hide the active one.
GameObject* findActive(GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Transform* child : object.transform().children())
    if (GameObject* found = findActive(child->gameObject(), name)) return found;
  return nullptr;
}
}  // namespace

// Searches the loaded scenes in order. Objects outside a scene are not found.
GameObject* World::find(std::string_view name) const {
  for (int i = 0; i < scenes_.sceneCount(); ++i)
    for (GameObject* root : scenes_.sceneAt(i).roots())
      if (GameObject* found = findActive(*root, name)) return found;
  return nullptr;
}

World::BuildScope::BuildScope(World& w, Scene* scene) : world_(w), previousScene_(w.buildingScene_) {
  // Without a scene of its own, a nested scope keeps the outer one's, so a template created during
  // a scene build lands in that scene.
  if (scene) w.buildingScene_ = scene;
  ++w.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // Only the outermost scope wakes components. The building scene is restored afterwards, so roots
  // created during those awakes still join the scene being built.
  if (--world_.buildDepth_ == 0) world_.flushAwake();
  world_.buildingScene_ = previousScene_;
}

void World::queueAwake(Component* c) { pendingAwake_.push_back(c); }

void World::flushAwake() {
  // Awake may create more objects (outside any scope now), which awake at once.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : pending) {
    if (!c->alive() || c->awoken_) continue;
    // A component whose object is inactive now is dropped from this queue and not put back.
    if (c->owner_->activeInHierarchy()) c->runAwake();
  }
}

// --- frame -----------------------------------------------------------------------------------

void World::startPending() {
  // By index: starts may enable more components (appended) or destroy pending ones (nulled).
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    // The slot is emptied before the start runs, so code called from it cannot find the same
    // component pending and start it twice.
    Component* c = std::exchange(pendingStart_[i], nullptr);
    if (c) c->runStart();
  }
  pendingStart_.clear();
}

void World::runFixedStep() {
  clock_.inFixedStep = true;
  clock_.fixedTime += clock_.fixedDeltaTime;
  // Game code reads the same clock in both kinds of update, so time and deltaTime hold the fixed
  // values during the step and get the frame's values back at the end.
  const double frameTime = clock_.time;
  const float frameDelta = clock_.deltaTime;
  clock_.time = clock_.fixedTime;
  clock_.deltaTime = clock_.fixedDeltaTime;
  // Components without a fixedUpdate are not visited, nor those resting with a sleeping body;
  // the ones not started yet start after the loop, as those created during it do.
  if (steppersDirty_) collectSteppers();
  // Both counts are taken before the walk, so components added during it are not stepped until a
  // later step.
  const size_t all = fixedBehaviours_.size(), n = steppers_.size();
  walkingSteppers_ = true;
  restingWoke_ = false;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = steppers_[k];
    stepFixed(fixedBehaviours_[i]);
    if (restingWoke_) {
      // Code woke a body during the walk: a component resting with it that comes later in the
      // order steps at once, so the rest of the walk visits every one.
      for (size_t j = i + 1; j < all; ++j) stepFixed(fixedBehaviours_[j]);
      break;
    }
  }
  walkingSteppers_ = false;
  // Starts run before the services step, so what a start sets up is there when physics advances.
  startPending();
  for (auto& s : services_) s->fixedStep(clock_.fixedDeltaTime);
  clock_.time = frameTime;
  clock_.deltaTime = frameDelta;
  clock_.inFixedStep = false;
}

void World::step(float realSeconds) {
  realSeconds = std::max(0.0f, realSeconds);
  clock_.frameCount++;
  // A long pause is cut to the maximum, which also limits how many fixed steps follow. With a
  // maximum of 0.1 and a time scale of 0.5, half a second of real time advances the game by 0.05.
  clock_.unscaledDeltaTime = std::min(realSeconds, clock_.maximumDeltaTime);
  clock_.unscaledTime += clock_.unscaledDeltaTime;
  clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;

  for (auto& s : services_) s->beginFrame();
  startPending();

  // Physics catches up with game time in whole steps.
  clock_.accumulator += clock_.deltaTime;
  // Fixed before the steps run, so a time scale changed in a fixedUpdate takes effect from the
  // next frame.
  const double target = clock_.time + clock_.deltaTime;
  // With 0.05 accumulated and steps of 0.02, two steps run and 0.01 is carried to the next frame.
  // The second test prevents an endless loop, since a zero step would not reduce the accumulator.
  while (clock_.accumulator >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
    clock_.accumulator -= clock_.fixedDeltaTime;
    runFixedStep();
  }
  clock_.time = target;

  // Catches components that became pending after the last fixed step, or since the first call when
  // no step ran.
  startPending();
  // Components appended by an update wait for the next frame; those destroyed meanwhile leave a
  // null that is skipped.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!c->started_) c->runStart();
    c->update();
  }
  routines_.resumeFrame();
  for (auto& s : services_) s->frameUpdate();
  for (auto& s : services_) s->render();
  routines_.resumeEndOfFrame();
  // After drawing and the end-of-frame routines, so an object destroyed with destroy in this frame
  // is still there for both.
  flushDestroyQueue();
  scenes_.process();
  // Unloading and building run game callbacks, which may queue more destruction; this clears it
  // before the services end the frame.
  flushDestroyQueue();
  if (behavioursDirty_) compactBehaviours();
  for (auto& s : services_) s->endFrame();
}

void World::flushDestroyQueue() {
  // Repeats until both queues are empty, because an onDestroy may queue more. Each round takes
  // single components before whole objects.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components)
      if (c && c->alive()) destroyNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objects)
      if (o && o->alive()) destroyNow(*o);
  }
}

void World::forgetBehaviour(Component* c) {
  // The stored index is trusted only if that slot really holds this component, as it may not be in
  // the list at all.
  if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c)
    behaviours_[c->behaviourIndex_] = nullptr;
  if (c->fixedIndex_ < fixedBehaviours_.size() && fixedBehaviours_[c->fixedIndex_] == c)
    fixedBehaviours_[c->fixedIndex_] = nullptr;
  // Only unstarted components can be waiting here, so the others are spared the search.
  if (!c->started_) std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  behavioursDirty_ = true;
}

void World::collectSteppers() {
  steppers_.clear();
  // Indices are gathered in rising order, which runFixedStep needs to continue from the current
  // one. For A, an empty slot, B resting on a sleeping body and C, the result is 0 and 3.
  for (size_t i = 0; i < fixedBehaviours_.size(); ++i)
    if (const Component* c = fixedBehaviours_[i]; c && !(c->restsWithBody_ && c->owner_->bodySleeping_))
      steppers_.push_back(i);
  steppersDirty_ = false;
}

void World::compactBehaviours() {
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
  fixedBehaviours_.erase(std::remove(fixedBehaviours_.begin(), fixedBehaviours_.end(), nullptr),
                         fixedBehaviours_.end());
  for (size_t i = 0; i < fixedBehaviours_.size(); ++i) fixedBehaviours_[i]->fixedIndex_ = i;
  steppersDirty_ = true;  // their slots moved
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());
  behavioursDirty_ = false;
}

}  // namespace engine
