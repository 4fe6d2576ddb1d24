// The maker's own copy of the system-language mapping, used by the promotion button: the same
// codes as LanguageHelper except that the two Chinese scripts are told apart.
#pragma once

#include <string>

namespace game::MarrowbyUtils {

/// As LanguageHelper, except "ChineseSimplified" → "zh-Hans" and "ChineseTraditional" →
/// "zh-Hant" (plain "Chinese" stays "zh"). Logs the name + " lang LanguageHelper".
std::string Get2LetterISOCodeFromSystemLanguage(const std::string& systemLanguage);
/// The same mapping without the log line.
std::string CodeFor(const std::string& systemLanguage);

}  // namespace game::MarrowbyUtils
