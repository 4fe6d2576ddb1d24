// The languages screen ("07_Languages"): one button per language and a back button. Both lead
// back to the settings screen at once; a pick is dispatched as "CHANGE_LANGUAGE" and reaches the
// profile file with its next save.
#pragma once

#include <string>

#include "framework/view.hpp"

namespace game {

class LanguagesView : public fw::View {
 public:
  static constexpr const char* LANGUAGE_CHANGED = "LANGUAGE_CHANGED";  ///< text: the code
  static constexpr const char* BACK = "BACK";

  void OnLanguageClick(const std::string& locale) { dispatcher().dispatch(LANGUAGE_CHANGED, locale); }
  void OnBackClicked() { dispatcher().dispatch(BACK); }
};

}  // namespace game
