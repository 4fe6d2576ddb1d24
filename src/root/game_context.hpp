// The application context: binds the shared objects, pairs every view kind with its mediator
// kind and maps events to commands (mapBindings). The pairs are mapped screen by screen in one
// fixed order, the list that tests/root/wiring_test.cpp holds them to.
#pragma once

#include "framework/context.hpp"

namespace game {

class GameContext : public fw::Context {
 public:
  explicit GameContext(engine::World& world);

 protected:
  void mapBindings() override;

 private:
  engine::World& world_;
};

}  // namespace game
