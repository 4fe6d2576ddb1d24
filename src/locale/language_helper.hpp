// The device's system language as a two-letter code for a new profile.
#pragma once

#include <string>

namespace game {

class LanguageHelper {
 public:
  /// The code for the engine's system-language name ("German" → "de"); "en" for English, for
  /// any language the helper's list of names does not hold and for "Unknown". Logs the name + " lang LanguageHelper".
  static std::string Get2LetterISOCodeFromSystemLanguage(const std::string& systemLanguage);
  /// The same mapping without the log line.
  static std::string CodeFor(const std::string& systemLanguage);
};

}  // namespace game
