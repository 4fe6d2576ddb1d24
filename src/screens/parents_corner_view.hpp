// The parents' corner ("10_ParentsCorner"), reached from the settings (which sit behind the
// grown-ups' gate): today's play time and the last seven days', the daily limit (off, 10, 20 or
// 30 minutes, a row of choices), and the switches of the stronger gate, calm mode and play without
// dragging. Each press is raised to the mediator, which stores it; the back button (or the back
// key) returns to the settings after the click.
#pragma once

#include <string>
#include <vector>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class Label;
class UiImage;
}  // namespace engine

namespace game {

class Language;

class ParentsCornerView : public fw::View {
 public:
  static constexpr const char* LIMIT_CHOSEN = "LimitChosen";      ///< integer: minutes, 0 for none
  static constexpr const char* SWITCH_FLIPPED = "SwitchFlipped";  ///< text: one of the names below
  static constexpr const char* STRONG_GATE = "StrongGate";
  static constexpr const char* CALM_MODE = "CalmMode";
  static constexpr const char* PLAY_WITHOUT_DRAGGING = "PlayWithoutDragging";

  static constexpr const char* kChosenArt = "art/ui/buttons/button_round_yellow";
  static constexpr const char* kChoiceArt = "art/ui/buttons/button_round_blue";
  static constexpr const char* kOnArt = "art/ui/buttons/button_round_green";
  static constexpr const char* kOffArt = "art/ui/buttons/button_round_blue";

  /// One button of the limit's row.
  struct LimitChoice {
    int minutes = 0;
    engine::Ref<engine::UiImage> image;
  };
  /// A switch: its button's picture and the word on it ("On" / "Off").
  struct Switch {
    std::string name;  ///< STRONG_GATE, CALM_MODE or PLAY_WITHOUT_DRAGGING
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::Label> state;
  };

  // Scene values.
  engine::Ref<engine::Label> todayText;
  engine::Ref<engine::Label> weekText;
  std::vector<LimitChoice> limitChoices;
  std::vector<Switch> switches;
  engine::Ref<engine::AudioSource> clickSound;
  BackKey backButtonPressed;

  /// "12 min", "1 h 5 min": whole minutes, rounded down, in the current language.
  static std::string PlayTimeText(const Language& language, int seconds);

  void ShowPlayTime(int todaySeconds, int weekSeconds);
  /// The chosen limit's button stands out from the others.
  void ShowLimit(int minutes);
  void ShowSwitch(const std::string& name, bool on);

  void OnLimitClick(int minutes);
  void OnSwitchClick(const std::string& name);
  void OnBackClick();

  void update() override;

 private:
  void click();
  ScreenExit exit_;
};

}  // namespace game
