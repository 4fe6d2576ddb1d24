// A context for tests: binds the game's four shared objects to the instances a test owns, then
// lets the test map just the views and commands it exercises.
#pragma once

#include <functional>

#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "framework/context.hpp"

namespace test {

class SharedObjectsContext : public fw::Context {
 public:
  using MapFn = std::function<void(fw::Context&)>;

  SharedObjectsContext(engine::World& world, game::GameModel& model, game::UserState& user, game::ConfigService& config,
                       game::StorageService& storage, MapFn map)
      : fw::Context(&world), model_(model), user_(user), config_(config), storage_(storage), map_(std::move(map)) {}

 protected:
  void mapBindings() override {
    injector().bindValue(model_);
    injector().bindValue(user_);
    injector().bindValue(config_);
    injector().bindValue(storage_);
    if (map_) map_(*this);
  }

 private:
  game::GameModel& model_;
  game::UserState& user_;
  game::ConfigService& config_;
  game::StorageService& storage_;
  MapFn map_;
};

}  // namespace test
