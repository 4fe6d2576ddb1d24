// Decides, each time a stinky brick calls the villain, on which side of the tower it stands
// (stored as "Direction": "Left" or "Right"; always left while the villain tutorial is due) and
// which of the two villains comes: `worker` six times in ten, `mrHummer` otherwise.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/injector.hpp"
#include "framework/view.hpp"
#include "opponents/villain_view.hpp"

namespace game {

struct UserState;

class EvilControllerView : public fw::View, public fw::Injectable {
 public:
  static constexpr float kRightShare = 0.5f;   ///< of the draws that put the villain right
  static constexpr float kWorkerShare = 0.6f;  ///< of the draws that bring the worker

  engine::Ref<VillainView> worker;
  engine::Ref<VillainView> mrHummer;
  /// The injected profile: only isTutorialVillain is read.
  UserState* userState = nullptr;

  void inject(fw::Injector& injector) override;

  /// Sends a villain to the tower; `position.y` is the height it rises to.
  void ShowEvilcharacter(engine::Vec2 position);
  /// Draws the side and stores it under "Direction".
  void RightOrLeftProbability();
};

}  // namespace game
