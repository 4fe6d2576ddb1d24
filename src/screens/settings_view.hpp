// The settings screen ("06_Settings"), opened from the start menu behind the grown-ups' gate:
// the language dropdown, the reset button (which asks once more: a three-second hold and the
// gate again), the privacy policy (behind the gate again), the way to the parents' corner, the
// sound button and the back button. Picking a language or going back plays the click, waits for
// it to end and swaps this scene for the game scene.
#pragma once

#include <string>
#include <vector>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class Dropdown;
}  // namespace engine

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}
class ResetConfirmation;

class SettingsView : public fw::View {
 public:
  static constexpr const char* RESET = "reset";
  static constexpr const char* LANGUAGE_CHANGED = "LANGUAGE_CHANGED";  ///< text: the picked code

  engine::Ref<engine::Dropdown> dropdown;  ///< one entry per language, in the order of `languages`
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  engine::Ref<ResetConfirmation> resetConfirmation;  ///< asked before "reset" is raised
  BackKey backButtonPressed;
  std::string _policyLink;  ///< the privacy-policy page (app settings, https)
  std::vector<std::string> languages = {"en", "de", "es", "fr", "it", "hu", "nl",
                                        "pt", "sv", "tr", "zh", "ru", "ja", "ko"};

  /// Shows the profile's language in the dropdown without counting it as a pick (an unknown
  /// code shows the first entry).
  void ShowLanguage(const std::string& code);
  void OnLanguageClick();
  /// Opens the reset confirmation; "reset" is raised only once it is confirmed.
  void OnResetClick();
  void OnBackClick();
  void OnClickPolicy();
  /// Leaves for the parents' corner after the click (the gate was answered on the way here).
  void OnParentsCornerClick();

  void update() override;

 private:
  ScreenExit exit_;
  bool listKeyHeld_ = false;  // the back key closed the language list and is still down
};

}  // namespace game
