// The hero meter: a round gauge that fills with landed bricks and a hero button. With the gauge
// full and an opponent on screen, pressing the button starts the baby game. A pointing hand shows
// the button the first time it can be used.
//
// Private notifications to the mediator: BABY_BUTTON (start the baby game), TUTORIAL_BUTTON_CLICKED
// (the first press of the player's career) and RESET (start the current level again).
#pragma once

#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/render/button.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

struct UserState;

class HeroMeterView : public fw::View {
 public:
  static constexpr std::string_view BABY_BUTTON = "BABY_BUTTON";
  static constexpr std::string_view TUTORIAL_BUTTON_CLICKED = "TUTORIAL_BUTTON_CLICKED";
  static constexpr std::string_view RESET = "reset";

  static constexpr float FILL_SECONDS = 0.5f;          ///< the gauge's fill animation
  static constexpr const char* FULL_TINT = "#f8f178";  ///< Circle while the meter is full
  static constexpr const char* IDLE_TINT = "#dcd9d9";  ///< Circle otherwise

  engine::Ref<engine::UiImage> frame;                  ///< the gauge, filled radially 0..1
  engine::Ref<engine::Button> button;                  ///< the hero button
  engine::Ref<engine::UiImage> Circle;                 ///< behind the button, tinted when full
  engine::Ref<engine::GameObject> container;           ///< the whole meter
  engine::Ref<engine::GameObject> tutorialHand;        ///< points at the button the first time
  engine::Ref<engine::AudioSource> powerBarFullSound;  ///< once per fill
  /// The baby mini-game the full button sends (scene data). Without one the button starts
  /// nothing: the dispenser holds its brick for the baby game, and a game that never comes
  /// would never give the brick back.
  engine::Ref<engine::GameObject> babyGame;
  bool soundWasPlayed = false;
  bool _isOpponentPresent = false;

  /// The profile (set by the mediator when it registers): the tutorial flags.
  UserState* userState = nullptr;

  /// Animates the gauge to `fill` (0..1) over 0.5 s; the button is usable exactly when full.
  void UpdateGauge(float fill);
  /// Sets the gauge at once.
  void SetGauge(float fill);
  float DisplayedFill() const;
  void SetInteractable(bool interactable);
  bool Interactable() const;
  /// An opponent is on screen; the hand shows when the button can be used for the first time.
  void SetOpponentPresent();
  /// No opponent any more (the hand logic is left alone).
  void ClearOpponent() { _isOpponentPresent = false; }
  void ShowContainer();
  void HideTutorialHand();
  /// The hero button's press.
  void OnButtonPressed();
  /// A press of the hero button would call the baby now (it shows, the gauge is full, an
  /// opponent is at the tower): the single switch's scan offers it then.
  bool CanCallBaby() const;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 protected:
  void onAwake() override;

 private:
  void Reset();
  void Tint(const char* hex);
  int clickId_ = 0;
};

}  // namespace game
