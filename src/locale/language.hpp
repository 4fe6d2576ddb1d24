// The language table: the supported languages, the current one, and the translated texts by
// id. Translations come from "locale/translations" (one JSON array, one object per text id with
// one member per language code); only the current language's column is loaded, with English
// standing in for a missing entry. A missing text gives "", never the id.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Resources;
}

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

  /// The shared table, made (with "de" current) on first use.
  static Language& Instance();
  /// Replaces the shared table with a fresh one (a profile reset, or a test starting clean).
  static void ResetInstance();

  static const std::string& GetCurrent();
  /// Makes `locale` current when it is supported (exact and case-sensitive), "en" otherwise;
  /// returns the code that became current.
  static std::string SetCurrent(const std::string& locale);

  /// Whether the current language has a non-empty text for `key`.
  bool HasText(const std::string& key) const;
  /// The current language's text for `key`; "" for "" or a key without text.
  static std::string GetText(const std::string& key);
  static std::string GetText(const std::string& key, const Replacements& replacements);
  /// Replaces every "${name}" in `text`, pair by pair; unknown placeholders stay as they are.
  static std::string Substitute(const std::string& text, const Replacements& replacements);

  void InjectLanguage(const std::string& language, TextMap values);
  /// The loaded table for `language`; null when none was loaded.
  const TextMap* GetTextMap(const std::string& language) const;

  /// Loads the current language's column from "locale/translations". A missing or unparsable
  /// resource changes nothing (error logged) and returns false. Rows without a string id are
  /// skipped; a repeated id keeps its first text (warning logged).
  static bool LoadTranslations(const engine::Resources& resources);
  /// The same from the resource's text.
  static bool LoadTranslationsFromText(const std::string& text);
};

}  // namespace game
