// Steps the heart slots in and out one by one, 0.2 s apart. The last slot (the extra life) only
// shows while an extra life waits (stored preference "HaveExtraLive" = 1).
#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "app/ui_animation.hpp"

namespace game {

class LivesAnimation : public engine::Component, public IUIAnimation {
 public:
  static constexpr float kStepSeconds = 0.2f;
  std::vector<engine::Ref<engine::GameObject>> hearts;

  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override;
  void onDisable() override;

 private:
  /// How many slots take part: all with an extra life waiting, else all but the last (which
  /// is switched off at once).
  int SlotCount();
  engine::Routine Step(int count, bool show);
  engine::RoutineHandle running_;
};

}  // namespace game
