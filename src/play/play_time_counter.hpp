// Counts the seconds a child plays, for the parents' corner and its daily limit: every frame of
// the game scene while the game's clock runs (not paused, no card holding it) and the window has
// the focus adds its real length to today's count in the device settings. The count reaches the
// disk every few seconds, at once when it reaches the day's limit, and when the scene goes.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class PlayTimeCounter : public engine::Component {
 public:
  /// Seconds of play between two writes of the count.
  static constexpr float kSaveEverySeconds = 10;

  void update() override;
  void onDisable() override { save(); }

  /// Seconds counted and not yet written.
  float unsaved() const { return unsaved_; }

 private:
  void save();
  float unsaved_ = 0;
  bool limitSeen_ = false;  // the count has been written since it reached the limit
  int checkedWhole_ = -1;   // the whole unsaved seconds the limit was last checked at
};

}  // namespace game
