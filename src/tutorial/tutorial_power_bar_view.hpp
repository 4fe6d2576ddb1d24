// The power-bar hint: once the hero meter's shine shows, a finger presses the bar again and
// again (hidden 1 s, shown 3 s) until the view's object goes.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class TutorialPowerBarView : public fw::View {
 public:
  static constexpr double kHiddenSeconds = 1;
  static constexpr double kShownSeconds = 3;

  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> shine;  ///< of the power bar; the hint waits for it

  bool PressLoopRunning() const { return loopRunning_; }

  void update() override;
  void onDisable() override;

 protected:
  void onAwake() override;

 private:
  engine::Routine PressLoop();
  bool loopRunning_ = false;
};

}  // namespace game
