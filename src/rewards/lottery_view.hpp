// The lottery after the game-over screen. The outcome is decided, paid out and saved the moment
// the ticket is shown: a new brick kind (80 % of wins) or an extra heart for the next run (20 %),
// or nothing (a smelly picture). The child then rubs the ticket free (the scratch card); once
// it counts as uncovered the result is revealed. Play again, home and the rewards tower work in
// every state; play again only from 0.8 s after the reveal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class ParticleSystem;
class Random;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ConfigService;
class GameEvent;
class ParticlePool;
class RenderMaskTexture;
class RubberReward;
class StorageService;
class TextIDHelper;
struct GameModel;
struct UserState;

class LotteryView : public fw::View {
 public:
  // Notifications to the mediator.
  static constexpr const char* ON_RESTART_GAME = "OnRestartGame";
  static constexpr const char* ON_CLICK_HOME = "OnClickHome";

  GameModel* gameModel = nullptr;
  ConfigService* config = nullptr;
  UserState* userState = nullptr;
  StorageService* storage = nullptr;

  std::shared_ptr<GameEvent> winningEvent, losingEvent, stopSoundEvent;
  engine::Ref<engine::GameObject> ui;  ///< the screen's part on the canvas, shown with it
  engine::Ref<engine::GameObject> scratchArea;
  engine::Ref<engine::GameObject> price;  ///< the prize container
  engine::Ref<RenderMaskTexture> maskCamera;
  engine::Ref<ParticlePool> pool;
  engine::Ref<RubberReward> rewardEffects;
  engine::Ref<engine::ParticleSystem> confetti;
  engine::Ref<engine::AudioSource> winSound, looseSound, appearSound, shineSound, clickSound;
  engine::Ref<engine::SpriteRenderer> ticketImage, smellyImage, losingItem;
  std::vector<std::string> lotteryWinningSprites, smellyItems, losingItems;  ///< art paths
  std::string loseSprite;
  engine::Ref<engine::GameObject> backGround, textTilte, winLoseText;
  engine::Ref<TextIDHelper> winLoseTextHlper;
  engine::Ref<engine::GameObject> winLiveSprite;
  engine::Ref<engine::Button> restartInLottery;
  /// Home and rewards: the keyboard and pad focus leaves them (and play again) alone until the
  /// ticket's play again can be pressed, so that the pad's A held rubs the ticket meanwhile.
  std::vector<engine::Ref<engine::Button>> leaveButtons;
  int winMsgNumber = 6, loseMsgNumber = 4;  ///< result ids end one below these

  // Run-time.
  engine::Ref<engine::Animator> animation;  ///< trigger "Show"
  bool win = false;
  BackKey backKey;  ///< holds `backButtonPressed`
  std::string nextScene;
  engine::Ref<engine::GameObject> brickGO;
  int numberOfWinningBricks = 0;

  static constexpr float kBrickScale = 95;
  static constexpr int kPrizeOrder = 50;
  static constexpr double kShineDelay = 0.5, kRestartDelay = 0.8;

  /// A run wins when its score divided by the best in whole numbers (0 without a best) is at
  /// least `r`, a draw from [0, 1].
  static bool IsWinner(int currentHighscore, int runScore, float r);
  /// An index from 0 to count - 2 (the last entry is never drawn); 0 for one entry.
  static int DrawPicture(engine::Random& random, size_t count);

  /// Looks up `animation`, hides the prize and the screen (once, when the mediator registers).
  void Init();
  void Show();
  void OnRestart();
  void OnHome();
  void OnRewards();
  /// Shows the result; raised by the pool once the card counts as uncovered.
  void OnRubberComplete();

  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void WinBrick();
  void WinLive();
  void ShowLosingPictures();
  void AddBrickToView(const std::string& brickId);
  void CleanUpEffects();
  void ResetData();
  void Close();
  bool LeavingForRewards() const;
  /// Leaves the game scene for `scene` (the rewards tower, the goodbye) after the click.
  void leaveGameFor(const std::string& scene);
  engine::Routine AppearLater();
  engine::Routine ShineLater();
  engine::Routine EnableRestartLater();
  void SetButtonsFocusable(bool focusable);
  engine::Connection poolEmpty_;
  ScreenExit exit_;
};

}  // namespace game
