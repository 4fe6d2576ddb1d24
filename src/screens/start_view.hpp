// The start menu, the game's home screen inside the game scene. One camera rig travels between
// three stations: 0 more apps, 1 home, 2 play. Play sends the camera to the play station and
// then reports that the run begins; the more-apps and cross-promotion buttons send it to the
// more-apps station; settings and rewards leave the game scene after the click sound.
//
// Notifications to the mediator (private channel): GAME_STARTED, CAMERA_START_MOTION_TO_TARGET
// and MOVE_TO_DISTNATION (both with the target text, "MoreApps" or "MoreFriends").
#pragma once

#include <string>
#include <vector>

#include "app/screen_exit.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}

struct GameModel;
class ConfigService;

class StartView : public fw::View {
 public:
  static constexpr const char* GAME_STARTED = "GameStarted";
  static constexpr const char* CAMERA_START_MOTION_TO_TARGET = "CameraStartMotionToTarget";
  static constexpr const char* MOVE_TO_DISTNATION = "MoveToDistnation";
  static constexpr const char* MORE_APPS = "MoreApps";
  static constexpr const char* MORE_FRIENDS = "MoreFriends";
  /// Stored preference: index of the start voice line played last (absent reads as 0).
  static constexpr const char* START_VO_INDEX = "StartVoIndex";
  /// Stored preference: 1 asks the menu to come up at the play station once.
  static constexpr const char* RELOAD = "Reload";

  static constexpr int kMoreAppsStation = 0;
  static constexpr int kHomeStation = 1;
  static constexpr int kPlayStation = 2;
  static constexpr float kPlayDelay = 0.6f;      ///< seconds from the click to the camera move
  static constexpr float kMoreAppsDelay = 0.7f;  ///< seconds from the click to the camera move
  static constexpr float kTravelSeconds = 1.3f;  ///< camera move between stations

  // Scene values.
  std::vector<engine::ClipRef> startGameVO;                            ///< start voice lines (German)
  engine::Ref<engine::AudioSource> audiosource;                        ///< plays the voice line
  engine::Ref<engine::GameObject> cameraMotion;                        ///< the camera rig that travels
  std::vector<engine::Ref<engine::GameObject>> cameraMotionPositions;  ///< the three stations
  engine::Ref<engine::GameObject> startMenu;                           ///< root of the menu's buttons, title, character
  engine::Ref<engine::GameObject> moreFriendsButton;
  engine::Ref<engine::GameObject> uiBlocker;  ///< swallows input while a transition runs
  /// Asked before the settings open (they are for grown-ups); none: settings open at once.
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  std::vector<engine::Ref<engine::GameObject>> animationItems;  ///< each carries an IUIAnimation
  engine::Ref<engine::AudioSource> clickSound;
  float CameraSize = 13;  ///< camera half-height on restart and on return home, world units

  // Given by the mediator.
  GameModel* gameModel = nullptr;
  ConfigService* config = nullptr;

  // State.
  std::string nextScene;
  int oldGeneratedNumber = -1;

  // Buttons.
  void OnStartClicked();
  void OnClickMoreApps();
  void OnClickMoreFriends();
  /// Shows the grown-ups' gate; a right answer opens the settings, anything else stays here.
  void OnSettingsClick();
  void OnRewardsClick();
  /// Leaves the game scene for `scene` (a screen of its own) after the click, as the settings
  /// and rewards buttons do.
  void OpenScene(const std::string& scene);

  // Called by the mediator.
  void OnReload();
  void Home();
  void PlayStartSound();
  /// A voice-line index other than the one stored last; stores it.
  int GenerateRandom();

  void onEnable() override;
  void start() override;

 protected:
  void onAwake() override;

 private:
  void hideAnimationItems();
  void moveToTarget(const std::string& target);
  void placeRigAt(int station);
  void restoreCameraSize();
  engine::Routine playRoutine();
  engine::Routine moreAppsRoutine(std::string target);
  ScreenExit exit_;
};

}  // namespace game
