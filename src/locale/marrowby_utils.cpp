/*
 * Gives the two Chinese scripts their own codes and leaves every other name to LanguageHelper,
 * with a variant that also logs the name.
 */
#include "locale/marrowby_utils.hpp"

#include <cctype>

#include "engine/core/log.hpp"
#include "locale/language_helper.hpp"

namespace game::MarrowbyUtils {

std::string CodeFor(const std::string& systemLanguage) {
  std::string key;
  for (unsigned char c : systemLanguage)
    if (std::isalpha(c)) key += char(std::tolower(c));
  // These two must be caught first, because LanguageHelper maps both to "zh".
  if (key == "chinesesimplified") return "zh-Hans";
  if (key == "chinesetraditional") return "zh-Hant";
  return LanguageHelper::CodeFor(systemLanguage);
}

std::string Get2LetterISOCodeFromSystemLanguage(const std::string& systemLanguage) {
  engine::log::info(systemLanguage + " lang LanguageHelper");
  return CodeFor(systemLanguage);
}

}  // namespace game::MarrowbyUtils
