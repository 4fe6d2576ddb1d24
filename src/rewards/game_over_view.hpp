// The game-over screen: opens when the game-over zoom has finished, praises the child with a
// random title, shows the stored best, counts the run's height up (0, 1, 3, 6, 10, ... one number
// every 0.1 s, then the height itself 0.1 s after the last of them) and commits a new best to
// the profile. Next leads on
// to the lottery; the back key leads home.
#pragma once

#include <memory>

#include "app/back_key.hpp"
#include "engine/core/object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class GameObject;
class Label;
class Random;
class UiImage;
}  // namespace engine

namespace game {

class GameEvent;
class StorageService;
class TextIDHelper;
struct GameModel;
struct UserState;

class GameOverView : public fw::View {
 public:
  // Notifications to the mediator.
  static constexpr const char* HOME = "Home";
  static constexpr const char* LOTTERY = "Lottery";
  static constexpr const char* SHOW_GAME_OVER_CHARACTER = "ShowGameOverCharacter";

  GameModel* gameModel = nullptr;
  UserState* userState = nullptr;
  StorageService* storage = nullptr;

  engine::Ref<engine::Label> highscore;  ///< the run's height while it counts up
  engine::Ref<engine::Label> bestScore;  ///< the stored best
  int titlesentancecLength = 6;          ///< title ids are "success1" .. "success<length - 1>"
  engine::Ref<TextIDHelper> titleText;
  engine::Ref<engine::GameObject> highScoreContainer;
  engine::Ref<engine::UiImage> background;
  engine::Ref<engine::GameObject> title;
  engine::Ref<engine::GameObject> nextButton;
  std::shared_ptr<GameEvent> playWinningSound;
  std::shared_ptr<GameEvent> stopPalingSound;
  BackKey backKey;  ///< holds `backButtonPressed`

  /// r drawn from 1 to length - 1; an empty range (length 1 or less) gives 1.
  static int DrawTitleNumber(engine::Random& random, int length);

  void ShowHighscore();
  /// The next button: stops the count-up where it is and asks for the lottery.
  void OnNext();
  void CheckBackButton();
  engine::Routine AnimateHighscore();

  void onAwake() override;
  void start() override;
  void update() override { CheckBackButton(); }
  void onDisable() override;

 private:
  engine::RoutineHandle countUp_;
  float backgroundAlpha_ = 1;
};

}  // namespace game
