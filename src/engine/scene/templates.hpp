// Object templates created by resource path ("Bricks/brick_red", "landscape/Trash", "Lock").
// A template is a factory registered from code or loaded from data; a missing path logs an
// error and yields no object.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class World;

/// Builds the template's object (and its children) under `parent` (may be null) and returns it.
using TemplateFactory = std::function<GameObject*(World&, GameObject* parent)>;
/// Answers paths no factory was registered for (for example a folder of data-file templates).
using TemplateResolver = std::function<TemplateFactory(const std::string& path)>;

class Templates {
 public:
  explicit Templates(World& world) : world_(world) {}
  void add(const std::string& path, TemplateFactory factory);
  void addResolver(TemplateResolver resolver);
  bool has(const std::string& path) const;

  /// Creates the object with every component awake, as a child of `parent` (or a root of the
  /// active scene). Null, with an error logged, when there is no such template.
  GameObject* create(const std::string& path, GameObject* parent = nullptr);

 private:
  const TemplateFactory* find(const std::string& path) const;
  World& world_;
  mutable std::unordered_map<std::string, TemplateFactory> factories_;
  std::vector<TemplateResolver> resolvers_;
};

}  // namespace engine
