/*
 * Turns a system-language name into a language code in two steps: the name is reduced to bare
 * lower-case letters, then searched for in a fixed table. It keeps no state, and every input
 * yields a code, with "en" as the fallback.
 */
#include "locale/language_helper.hpp"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"

namespace game {

namespace {

// Keyed by the name in lower case without spaces or punctuation, so "SerboCroatian",
// "Serbo-Croatian" and "Chinese (simplified)" all find their row.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"afrikaans", "af"},
    {"arabic", "ar"},
    {"basque", "eu"},
    {"belarusian", "by"},
    {"bulgarian", "bg"},
    {"catalan", "ca"},
    {"chinese", "zh"},
    {"czech", "cs"},
    {"danish", "da"},
    {"dutch", "nl"},
    {"estonian", "et"},
    {"faroese", "fo"},
    {"finnish", "fi"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"hebrew", "iw"},
    {"hungarian", "hu"},
    {"icelandic", "is"},
    {"indonesian", "in"},
    {"italian", "it"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"latvian", "lv"},
    {"lithuanian", "lt"},
    {"norwegian", "no"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"romanian", "ro"},
    {"russian", "ru"},
    {"serbocroatian", "sh"},
    {"slovak", "sk"},
    {"slovenian", "sl"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"thai", "th"},
    {"turkish", "tr"},
    {"ukrainian", "uk"},
    {"vietnamese", "vi"},
    {"chinesesimplified", "zh"},
    {"chinesetraditional", "zh"},
};

// The unsigned char matters: isalpha and tolower are undefined for negative values, which bytes of
// non-ASCII text can be in a plain char. A name without letters becomes "".
std::string normalized(const std::string& name) {
  std::string out;
  for (unsigned char c : name)
    if (std::isalpha(c)) out += char(std::tolower(c));
  return out;
}

// English has no row and reaches "en" through the fallback, as does an empty key. A code found
// here need not be one Language supports: "Czech" gives "cs", which SetCurrent would turn into
// "en".
std::string lookUp(const std::string& key) {
  for (const auto& [name, code] : kCodes)
    if (name == key) return std::string(code);
  return "en";
}

}  // namespace

std::string LanguageHelper::CodeFor(const std::string& systemLanguage) { return lookUp(normalized(systemLanguage)); }

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage(const std::string& systemLanguage) {
  engine::log::info(systemLanguage + " lang LanguageHelper");
  return CodeFor(systemLanguage);
}

}  // namespace game
