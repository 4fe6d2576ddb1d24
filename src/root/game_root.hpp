// The root object of "01_Init": sets the frame rate and makes the one application context,
// which lives as long as this object (the life of the app).
#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace game {

class GameContext;

class GameRoot : public engine::Component {
 public:
  GameRoot();
  ~GameRoot() override;

  std::unique_ptr<GameContext> context;

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
