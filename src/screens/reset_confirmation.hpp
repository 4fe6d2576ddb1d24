// The settings' reset deletes every won brick, the best tower and every flag, so it asks once
// more, in a way a child pressing at random does not get through: a panel whose button must be
// held for three seconds while its ring fills, and then the grown-ups' gate. Only a right answer
// there confirms. Letting go early, the close button, a tap beside the panel, the back key, a
// wrong answer or closing the gate leave the profile as it was.
#pragma once

#include <functional>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class HoldToConfirm;
namespace MarrowbyUtils {
class MBGateView;
}

class ResetConfirmation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;                ///< the dim and the window; hidden until Show
  engine::Ref<HoldToConfirm> hold;                      ///< the button to hold
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;  ///< asked once the ring is full
  std::function<void()> onConfirmed;                    ///< a right answer at the gate

  void Show();
  /// The close button, a tap beside the window, the back key.
  void Hide();
  bool IsShown() const;
  /// Screens under the panel leave the back key alone while this holds: the panel is up, or it
  /// was just closed by the back key and the key is still held.
  bool TakesBackKey() const;

  void update() override;

 private:
  void held();
  bool backKeyHeld_ = false;
};

}  // namespace game
