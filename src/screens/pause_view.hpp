// The pause screen over a run: game time stands still until the player resumes, restarts the
// run, goes home to the start menu or opens the rewards scene. The back key resumes.
//
// Notifications to the mediator (private channel): OnRestartGame and OnClickHome, raised
// after the run state has been reset for the next run.
#pragma once

#include <string>

#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
}

namespace game {

struct GameModel;
class ConfigService;

class PauseView : public fw::View {
 public:
  static constexpr const char* OnRestartGame = "OnRestartGame";
  static constexpr const char* OnClickHome = "OnClickHome";

  GameModel* gameModel = nullptr;
  ConfigService* config = nullptr;
  engine::Ref<engine::GameObject> pauseButton;  ///< the play screen's pause button
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<engine::GameObject> backGround;  ///< the dimming backdrop behind the panel
  std::string nextScene;

  /// Hides the screen (at registration).
  void Init();
  /// The pause button (and the play screen's back key): shows the screen, stops game time.
  void Show();
  /// Resume.
  void OnClose();
  void OnRestart();
  void OnHome();
  void OnRewards();
  /// Hides the screen without touching game time (a run is starting).
  void Hide();

  void update() override;

 private:
  void ResetRun();
  /// Leaves the game scene for `scene` after the click, the game scene first.
  void leaveGameFor(const std::string& scene);
  int64_t shownFrame_ = -1;  // the back-key press that opened the screen does not close it
  ScreenExit exit_;          // on its way to the rewards scene or the goodbye: the choice is made
};

}  // namespace game
