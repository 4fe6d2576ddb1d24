// The more-apps page beside the start menu. The start menu's camera trip shows it (the page on
// departure, its controls on arrival); closing it plays the elements' hide animations, brings
// the camera rig home and raises ARRAIVED_HOME, after which the mediator sends the game "Home".
#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "framework/view.hpp"
#include "screens/camera_trip_home.hpp"

namespace engine {
class GameObject;
}

namespace game {

class AppButton;
namespace MarrowbyUtils {
class MBGateView;
}

class MoreAppsView : public fw::View {
 public:
  static constexpr const char* ARRAIVED_HOME = CameraTripHome::ARRAIVED_HOME;

  engine::Ref<engine::GameObject> UI;                       ///< the page's controls, shown on arrival
  engine::Ref<engine::GameObject> uIBlocker;                ///< the menu's input blocker; off once home
  std::vector<engine::Ref<engine::GameObject>> uIElements;  ///< each carries an IUIAnimation
  engine::Ref<engine::GameObject> cameraMotion;             ///< the camera rig
  engine::Ref<engine::GameObject> targetPos;                ///< the home station
  bool backButtonPressed = false;
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  engine::Ref<engine::GameObject> promoButton;  ///< optional: shown and hidden with `UI`

  void OnCloseClicked();
  /// An app button: its store page opens after a right answer at the gate, nothing otherwise.
  void OnClickApp(AppButton* button);
  void OnClickMoreApps(AppButton* button) { OnClickApp(button); }
  /// Shows or hides the page's controls (`UI` and the promotion button).
  void SetControlsShown(bool shown);
  /// Shows or hides the page (its own object); either way the back-key latch is cleared.
  void SetShown(bool shown);

  void start() override;
  void update() override;

 private:
};

}  // namespace game
