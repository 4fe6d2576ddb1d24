/*
 * Maps resource paths to factories and builds objects from them. A path is looked up among the
 * registered factories first, then offered to the resolvers, whose answer is stored for later
 * lookups.
 */
#include "engine/scene/templates.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Templates::add(const std::string& path, TemplateFactory factory) { factories_[path] = std::move(factory); }

void Templates::addResolver(TemplateResolver resolver) { resolvers_.push_back(std::move(resolver)); }

const TemplateFactory* Templates::find(const std::string& path) const {
  if (auto it = factories_.find(path); it != factories_.end()) return &it->second;
  // Resolvers are asked in the order they were added and the first non-empty factory wins. A miss
  // is not stored, so a resolver added later can still answer it.
  for (const auto& resolve : resolvers_)
    if (auto factory = resolve(path)) return &(factories_[path] = std::move(factory));
  return nullptr;
}

bool Templates::has(const std::string& path) const { return find(path) != nullptr; }

GameObject* Templates::create(const std::string& path, GameObject* parent) {
  const TemplateFactory* factory = find(path);
  if (!factory) {
    log::error("The object you want to instantiate is null: no template at '" + path + "'");
    return nullptr;
  }
  // No scene is given, so a scene being built stays the target for new roots.
  World::BuildScope scope(world_);
  return (*factory)(world_, parent);
}

}  // namespace engine
