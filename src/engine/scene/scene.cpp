/*
 * Registers scene builders by name and applies loads and unloads, either at once or when process()
 * runs. load and unload only queue an operation, and loadAsync hands back a shared object whose
 * progress process() advances; these paths end in loadNow and unloadNow. Within one process() the
 * background loads come first and the queued operations follow in the order they were asked for. A
 * background scene activated in the same pass as a queued Single load is therefore built and then
 * unloaded again.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

GameObject* Scene::find(std::string_view name) const {
  for (GameObject* root : roots_) {
    if (root->name() == name) return root;
    if (GameObject* o = root->findChild(name)) return o;
  }
  return nullptr;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
  // Registering a name again replaces its builder, so each name has one entry.
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::isRegistered(const std::string& name) const { return builderFor(name) != nullptr; }

const SceneBuilder* SceneManager::builderFor(const std::string& name) const {
  for (auto& [n, b] : builders_)
    if (n == name) return &b;
  return nullptr;
}

void SceneManager::load(const std::string& name, LoadMode mode) {
  if (!isRegistered(name)) {
    log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return;
  }
  ops_.push_back({Op::Load, name, mode});
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name, LoadMode mode) {
  auto op = std::make_shared<AsyncLoad>();
  op->name_ = name;
  op->mode_ = mode;
  if (!isRegistered(name)) {
    log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    op->failed_ = true;
    return op;
  }
  async_.push_back(op);
  return op;
}

void SceneManager::unload(const std::string& name) { ops_.push_back({Op::Unload, name, LoadMode::Additive}); }

Scene* SceneManager::loadNow(const std::string& name, LoadMode mode) {
  const SceneBuilder* builder = builderFor(name);
  if (!builder) {
    log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return nullptr;
  }
  // The old scenes go, newest first, before the new one is added; an unknown name has already
  // returned above and leaves them loaded.
  if (mode == LoadMode::Single)
    while (!loaded_.empty()) unloadNow(loaded_.back()->name());
  // The scene is listed before its builder runs, so find() and activeScene() can already return it
  // during the build, while its own isLoaded() is still false.
  loaded_.push_back(std::make_unique<Scene>(name));
  Scene* scene = loaded_.back().get();
  {
    World::BuildScope scope(world_, scene);
    (*builder)(world_, *scene);
  }
  scene->loaded_ = true;
  built_.push_back(name);
  std::erase(expected_, name);
  return scene;
}

void SceneManager::unloadNow(const std::string& name) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s->name() == name; });
  if (it == loaded_.end()) return;
  Scene* scene = it->get();
  scene->loaded_ = false;
  // Destroying may unload or load further scenes from callbacks; roots are taken one by one.
  while (!scene->roots_.empty()) world_.destroyNow(*scene->roots_.back());
  // Callbacks may have changed loaded_ and made the iterator invalid, so the scene is searched for
  // again, by address because two loaded scenes can share a name.
  it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
  if (it != loaded_.end()) loaded_.erase(it);
}

Scene* SceneManager::find(const std::string& name) const {
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<std::string> SceneManager::loadedNames() const {
  std::vector<std::string> names;
  for (auto& s : loaded_) names.push_back(s->name());
  return names;
}

// The oldest loaded scene is the active one; when it is unloaded the next oldest takes over.
Scene* SceneManager::activeScene() const { return loaded_.empty() ? nullptr : loaded_.front().get(); }

namespace {
// A background load has nothing to wait for: its builder runs when it is activated. So it is
// loaded (0.9) at the first frame's end, and a skipped intro hands over without idle frames.
constexpr float kAsyncStep = 0.9f, kAsyncLoaded = 0.9f;
}  // namespace

bool SceneManager::buildsAtFrameEnd() const {
  for (const Op& op : ops_)
    if (op.kind == Op::Load) return true;
  // Repeats the arithmetic of process() without changing anything, so the two must stay in step. A
  // new load at 0 gives min(0.9, 0 + 0.9) = 0.9 and counts at once, unless its activation is held
  // back.
  for (const auto& op : async_)
    if (op->allowSceneActivation && std::min(kAsyncLoaded, op->progress_ + kAsyncStep) >= kAsyncLoaded) return true;
  return false;
}

void SceneManager::expect(const std::string& name) {
  // Unregistered names are refused because an expected name is only dropped when its scene is
  // built, which could not happen for them.
  if (isRegistered(name) && std::find(expected_.begin(), expected_.end(), name) == expected_.end())
    expected_.push_back(name);
}

std::vector<std::string> SceneManager::upcoming() const {
  std::vector<std::string> names = expected_;
  for (const Op& op : ops_)
    if (op.kind == Op::Load && std::find(names.begin(), names.end(), op.name) == names.end()) names.push_back(op.name);
  for (const auto& op : async_)
    if (!op->done_ && std::find(names.begin(), names.end(), op->name_) == names.end()) names.push_back(op->name_);
  return names;
}

void SceneManager::process() {
  // A builder may call loadAsync and make the vector grow, hence the index and the copied pointer.
  // A load added that way is reached by this same loop.
  for (size_t i = 0; i < async_.size(); ++i) {
    auto op = async_[i];
    if (op->progress_ < kAsyncLoaded) op->progress_ = std::min(kAsyncLoaded, op->progress_ + kAsyncStep);
    if (op->progress_ >= kAsyncLoaded && op->allowSceneActivation) {
      loadNow(op->name_, op->mode_);
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
  async_.erase(std::remove_if(async_.begin(), async_.end(), [](auto& op) { return op->done_; }), async_.end());
  // The queue is taken out first, so operations queued by builders or destruction callbacks wait
  // for the next process() and do not disturb this loop.
  auto ops = std::move(ops_);
  ops_.clear();
  for (auto& op : ops) {
    if (op.kind == Op::Load) loadNow(op.name, op.mode);
    else
      unloadNow(op.name);
  }
}

}  // namespace engine
