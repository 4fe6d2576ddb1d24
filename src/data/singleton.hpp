// The per-type instance holder: one shared instance of each type, made on first use. The run
// state, the profile and the stencil counter live here; `ResetAll` empties it for a profile
// reset. Each world has its own holder (`Of`), which its context binds: two games in one
// process, or two tests in a row, never share an instance.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {
class World;
}

namespace game {

class Singleton {
 public:
  /// The world's holder, made empty on first use; it goes with the world.
  static Singleton& Of(engine::World& world);

  /// The one instance of T, made with T's parameterless constructor on first use. The reference
  /// stays valid until `Reset<T>` or `ResetAll`; hold `Share<T>()` to outlive those.
  template <class T>
  T& Get() {
    return *Share<T>();
  }
  /// The same instance as `Get`, shared: it lives on after the holder forgets it.
  template <class T>
  std::shared_ptr<T> Share() {
    auto& slot = instances_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return std::static_pointer_cast<T>(slot);
  }
  /// Forgets T's instance; the next `Get` makes a fresh one.
  template <class T>
  void Reset() {
    instances_.erase(std::type_index(typeid(T)));
  }
  /// Forgets every instance (the profile reset; the app ends right after).
  void ResetAll();

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

}  // namespace game
