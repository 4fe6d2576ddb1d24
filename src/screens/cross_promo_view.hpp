// The cross-promotion page beside the start menu ("MoreFriends"). Like the more-apps page, the
// camera trip shows it; its close button plays its hide animation, brings the camera rig home
// and raises ARRAIVED_HOME.
#pragma once

#include "engine/core/object.hpp"
#include "framework/view.hpp"
#include "screens/camera_trip_home.hpp"

namespace engine {
class GameObject;
}

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}

class CrossPromoView : public fw::View {
 public:
  static constexpr const char* ARRAIVED_HOME = CameraTripHome::ARRAIVED_HOME;

  engine::Ref<engine::GameObject> PauseBTN;   ///< the page's close button, shown on arrival
  engine::Ref<engine::GameObject> uIBlocker;  ///< the menu's input blocker; off once home
  engine::Ref<engine::GameObject> cameraMotion;
  engine::Ref<engine::GameObject> targetPos;
  bool backButtonPressed = false;
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;  ///< the book buttons' gate

  void OnCloseClicked();
  void Show();
  /// Own object off, latch cleared, close button off.
  void Hide();

  void start() override { Hide(); }
  void update() override;

 private:
};

}  // namespace game
