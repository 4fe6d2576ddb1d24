// A menu character that rises into place from 15 units below when shown (0.5 s, out-quad, after
// 0.3 s; engine B), at the point a FixedScreenPosition gives, and then plays idle states picked
// at random (never the same one twice in a row), each for the length of the animator's current
// state. Hidden, it steps 10 units to the left (0.2 s), only while still active.
#pragma once

#include <string>
#include <vector>

#include "app/ui_animation.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
}

namespace Marrowby::Quell {
class FixedScreenPosition;
}

namespace game {

class CharacterAnimation : public engine::Component, public IUIAnimation {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<Marrowby::Quell::FixedScreenPosition> objectinitailPosition;
  std::vector<std::string> animationStateNames;  ///< idle states; fewer than two: the one repeats

  void onEnable() override;
  void onDisable() override { idleAllowed_ = false; }
  void OnShowAnimation() override;
  void OnHideAnimation() override;

  /// Draws the next idle state's index, never the last one (when there are two or more).
  int NextIndex();

 private:
  engine::Routine idleLoop();
  bool idleAllowed_ = false;
  int lastIndex_ = -1;
};

}  // namespace game
