// The language table: the supported languages, the current one, and the translated texts by
// id. Translations come from "locale/translations" (one JSON array, one object per text id with
// one member per language code); only the current language's column is loaded, with English
// standing in for a missing entry. A missing text gives "", never the id. Each world has its
// own table (`Of`), so two games in one process, or two tests in a row, never share one.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace game {

using TextMap = std::unordered_map<std::string, std::string>;
/// Placeholder name and value pairs, applied in this order: "${name}" becomes value.
using Replacements = std::vector<std::pair<std::string, std::string>>;

class Language {
 public:
  static constexpr const char* TRANSLATIONS_PATH = "locale/translations";

  std::string currentLanguage = "de";
  std::vector<std::string> supportedLanguages = {"en", "de", "es", "fr", "it", "hu", "nl",
                                                 "pt", "sv", "tr", "zh", "ru", "ja", "ko"};
  /// Loaded tables by language code.
  std::unordered_map<std::string, TextMap> languageKeys;

  /// The world's table, made (with "de" current) on first use; it goes with the world.
  static Language& Of(engine::World& world);

  const std::string& GetCurrent() const { return currentLanguage; }
  /// Makes `locale` current when it is supported (exact and case-sensitive), "en" otherwise;
  /// returns the code that became current.
  std::string SetCurrent(const std::string& locale);

  /// Whether the current language has a non-empty text for `key`.
  bool HasText(const std::string& key) const;
  /// The current language's text for `key`; "" for "" or a key without text.
  std::string GetText(const std::string& key) const;
  std::string GetText(const std::string& key, const Replacements& replacements) const;
  /// Replaces every "${name}" in `text`, pair by pair; unknown placeholders stay as they are.
  static std::string Substitute(const std::string& text, const Replacements& replacements);

  void InjectLanguage(const std::string& language, TextMap values);
  /// The loaded table for `language`; null when none was loaded.
  const TextMap* GetTextMap(const std::string& language) const;

  /// Loads the current language's column from "locale/translations". A missing or unparsable
  /// resource changes nothing (error logged) and returns false. Rows without a string id are
  /// skipped; a repeated id keeps its first text (warning logged).
  bool LoadTranslations(const engine::Resources& resources);
  /// The same from the resource's text.
  bool LoadTranslationsFromText(const std::string& text);
};

}  // namespace game
