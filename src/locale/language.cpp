/*
 * Holds one world's translated texts in memory and answers lookups for the current language. The
 * order of calls matters: SetCurrent picks the code, a load fills the table stored under that
 * code, and GetText reads the table of whichever code is current at that moment. Switching
 * language loads nothing, so until a load or InjectLanguage supplies the new code's table, its
 * lookups give "".
 */
#include "locale/language.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"

namespace game {

Language& Language::Of(engine::World& world) { return world.local<Language>(); }

std::string Language::SetCurrent(const std::string& locale) {
  const auto& supported = supportedLanguages;
  currentLanguage = std::find(supported.begin(), supported.end(), locale) != supported.end() ? locale : "en";
  return currentLanguage;
}

// An id stored with an empty text counts as having none, just like an unknown id or a language
// with no table.
bool Language::HasText(const std::string& key) const {
  const TextMap* table = GetTextMap(currentLanguage);
  if (!table) return false;
  const auto it = table->find(key);
  return it != table->end() && !it->second.empty();
}

std::string Language::GetText(const std::string& key) const {
  if (key.empty()) return "";
  if (!HasText(key)) return "";
  // Neither `at` can throw here, because HasText has just found both the table and the key.
  return languageKeys.at(currentLanguage).at(key);
}

std::string Language::GetText(const std::string& key, const Replacements& replacements) const {
  return Substitute(GetText(key), replacements);
}

// Each pair scans the result of the pairs before it, so order matters: "${a}" with a = "${b}" and
// then b = "x" ends as "x", while the reverse order leaves "${b}".
std::string Language::Substitute(const std::string& text, const Replacements& replacements) {
  std::string out = text;
  for (const auto& [name, value] : replacements) {
    const std::string placeholder = "${" + name + "}";
    // Continue after the inserted value, so a value holding its own placeholder cannot loop.
    for (size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at + value.size()))
      out.replace(at, placeholder.size(), value);
  }
  return out;
}

void Language::InjectLanguage(const std::string& language, TextMap values) {
  languageKeys[language] = std::move(values);
}

const TextMap* Language::GetTextMap(const std::string& language) const {
  const auto it = languageKeys.find(language);
  return it == languageKeys.end() ? nullptr : &it->second;
}

bool Language::LoadTranslations(const engine::Resources& resources) {
  const auto text = resources.loadText(TRANSLATIONS_PATH);
  if (!text) {
    engine::log::error(std::string("translations ") + TRANSLATIONS_PATH + " are missing");
    return false;
  }
  return LoadTranslationsFromText(*text);
}

bool Language::LoadTranslationsFromText(const std::string& text) {
  using nlohmann::json;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // check catches.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    engine::log::error(std::string("translations ") + TRANSLATIONS_PATH + " are not a JSON array; texts unchanged");
    return false;
  }
  const std::string code = currentLanguage;
  TextMap table;
  table.reserve(document.size());
  for (size_t i = 0; i < document.size(); ++i) {
    const json& row = document[i];
    const auto id = row.is_object() ? row.find("id") : row.end();
    if (!row.is_object() || id == row.end() || !id->is_string()) {
      engine::log::warning("translations row " + std::to_string(i + 1) + " has no text id; skipped");
      continue;
    }
    std::string value;
    // English steps in only when the row has no string for the code; an empty string counts as
    // present and is stored as it is.
    if (auto own = row.find(code); own != row.end() && own->is_string()) value = own->get<std::string>();
    else if (auto en = row.find("en"); en != row.end() && en->is_string())
      value = en->get<std::string>();
    const auto [at, inserted] = table.emplace(id->get<std::string>(), std::move(value));
    if (!inserted) {
      engine::log::warning("translations row " + std::to_string(i + 1) + ": duplicate text id \"" + at->first +
                           "\"; the first one is kept");
    }
  }
  // Replaces the language's whole earlier table, so ids absent from this document are gone; the
  // failures above return before reaching this.
  InjectLanguage(code, std::move(table));
  return true;
}

}  // namespace game
