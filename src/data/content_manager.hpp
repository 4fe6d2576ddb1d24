// Shows or hides a piece of scene content before the first frame, as the scene asks.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class ContentManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> content;
  bool isEnabledOnStart = false;

  void start() override;
};

}  // namespace game
