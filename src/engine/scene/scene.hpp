// Scenes: named sets of root objects, built by registered builder functions, loaded additively,
// replacing all, or in the background with activation held back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }
  /// Finds an object anywhere in the scene by name (depth first, roots in order).
  GameObject* find(std::string_view name) const;

 private:
  friend class World;
  friend class SceneManager;
  friend class GameObject;
  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = false;
};

enum class LoadMode { Additive, Single };

/// A background load. Progress is 0.9 from the end of the frame that asked (the scene is built
/// when activated, so there is nothing to wait for); the scene is activated (built and awake)
/// once `allowSceneActivation` is true, after which progress is 1 and `isDone` true.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  LoadMode mode_ = LoadMode::Additive;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

using SceneBuilder = std::function<void(World&, Scene&)>;

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}
  ~SceneManager();

  void registerScene(const std::string& name, SceneBuilder builder);
  bool isRegistered(const std::string& name) const;

  /// Loads at the end of this frame (as scene loads are). An unknown name logs an error.
  void load(const std::string& name, LoadMode mode = LoadMode::Additive);
  std::shared_ptr<AsyncLoad> loadAsync(const std::string& name, LoadMode mode = LoadMode::Additive);
  /// Unloads at the end of this frame: every object of the scene is destroyed.
  void unload(const std::string& name);
  /// Builds a scene now (tests and the first scene of the app).
  Scene* loadNow(const std::string& name, LoadMode mode = LoadMode::Additive);
  void unloadNow(const std::string& name);

  int sceneCount() const { return int(loaded_.size()); }
  Scene& sceneAt(int index) const { return *loaded_.at(size_t(index)); }
  Scene* find(const std::string& name) const;
  bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
  std::vector<std::string> loadedNames() const;
  /// Where objects created outside any scene build go: the first loaded scene.
  Scene* activeScene() const;

  /// Advances background loads and applies queued loads and unloads (end of frame).
  void process();
  /// Whether the end of this frame builds a scene: a load is queued, or a background load
  /// that may activate reaches its activation.
  bool buildsAtFrameEnd() const;

  /// Names a scene that may come next (a screen's button was pressed, say), so that its
  /// pictures can be made while the current scene idles; forgotten once it is built.
  void expect(const std::string& name);
  /// The scenes that may come next: those expected, the background loads not done and the
  /// scenes loaded at this frame's end.
  std::vector<std::string> upcoming() const;
  /// The names of the scenes built since the last call, in the order built.
  std::vector<std::string> takeBuilt() { return std::exchange(built_, {}); }

 private:
  struct Op {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadMode mode;
  };
  World& world_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<Op> ops_;
  std::vector<std::shared_ptr<AsyncLoad>> async_;
  std::vector<std::string> expected_;
  std::vector<std::string> built_;
  const SceneBuilder* builderFor(const std::string& name) const;
};

}  // namespace engine
