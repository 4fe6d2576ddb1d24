// The power-bar hint: once the hero meter's shine shows, a finger presses the bar again and
// again (hidden 1 s, shown 3 s) until the view's object goes. It points at the same button as
// the hero meter's own first-use hand, so it stays hidden while that hand shows.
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
  engine::Ref<engine::GameObject> shine;      ///< of the power bar; the hint waits for it
  engine::Ref<engine::GameObject> otherHand;  ///< the hero meter's own hand: one hand at a time

  bool PressLoopRunning() const { return loopRunning_; }

  void update() override;
  void onDisable() override;

 protected:
  void onAwake() override;

 private:
  engine::Routine PressLoop();
  bool OtherHandShown() const;
  bool loopRunning_ = false;
};

}  // namespace game
