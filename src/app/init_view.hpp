// The init scene's view: before its first frame it loads the intro on top and removes the init
// scene's own camera. Its mediator has nothing to do.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/mediator.hpp"
#include "framework/view.hpp"

namespace game {

class InitView : public fw::View {
 public:
  engine::Ref<engine::GameObject> cameraObject;

  void start() override;
};

class InitMediator : public fw::Mediator<InitView> {};

}  // namespace game
