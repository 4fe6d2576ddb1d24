// Small starters for animations placed in a scene:
//   AnimationStarter  replays an element's show animation again and again, after a random wait
//                     of delayFrom..delayTo seconds each time (a button that keeps inviting)
//   PlayAnimation     fires the trigger "Attack" on an animator whenever its object comes up
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
}

namespace game {

class IUIAnimation;

class AnimationStarter : public engine::Component {
 public:
  engine::Component* doAnimation = nullptr;  ///< an IUIAnimation component of this scene
  float delayFrom = 0;                       ///< seconds
  float delayTo = 1;                         ///< seconds
  float random = 0;                          ///< the last wait drawn

  void start() override { startRoutine(loop()); }

 private:
  engine::Routine loop();
};

class PlayAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> BoyAnimator;
  void onEnable() override;
};

}  // namespace game
