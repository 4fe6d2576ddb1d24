// The language table: current language, lookups with English fallback, substitution, loading.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"
#include "locale/language.hpp"

using namespace game;

namespace {
// Each test gets its own table, so a language set or texts loaded in one test do not reach the
// next.
struct LanguageTest : ::testing::Test {
  Language language;
};
}  // namespace

TEST_F(LanguageTest, OnlySupportedCodesBecomeCurrent) {
  EXPECT_EQ(language.GetCurrent(), "de");
  // Pairs of requested code and resulting language. SetCurrent() returns the language actually
  // chosen, which is English for the unsupported "is", "zh-Hans" and the empty code. All cases
  // share one object, so the final "de" also shows that a supported code is still accepted after
  // rejected ones.
  const std::pair<const char*, const char*> cases[] = {{"fr", "fr"},      {"ko", "ko"}, {"EN", "en"}, {"is", "en"},
                                                       {"zh-Hans", "en"}, {"", "en"},   {"de", "de"}};
  for (const auto& [code, current] : cases) {
    EXPECT_EQ(language.SetCurrent(code), current) << code;
    EXPECT_EQ(language.GetCurrent(), current) << code;
  }
}

TEST_F(LanguageTest, LoadsTheCurrentColumnWithEnglishFallback) {
  language.SetCurrent("de");
  ASSERT_TRUE(language.LoadTranslationsFromText(R"([
      {"id":"both","en":"Play","de":"Spielen"},
      {"id":"only_en","en":"Back"},
      {"id":"empty_de","en":"A","de":""},
      {"id":"neither","fr":"Non"}])"));
  // "only_en" has no German and takes the English text. "empty_de" has German, though empty, so
  // English is not used. "neither" has only French, which is not consulted.
  const std::pair<const char*, const char*> cases[] = {{"both", "Spielen"}, {"only_en", "Back"}, {"empty_de", ""},
                                                       {"neither", ""},     {"absent", ""},      {"", ""}};
  for (const auto& [id, text] : cases) EXPECT_EQ(language.GetText(id), text) << id;
  EXPECT_FALSE(language.HasText("empty_de"));  // present but empty German wins
  EXPECT_TRUE(language.HasText("only_en"));
  // The German map exists and no English one does, so "Back" can't come from a separate English
  // map at lookup.
  ASSERT_NE(language.GetTextMap("de"), nullptr);
  EXPECT_EQ(language.GetTextMap("en"), nullptr);  // only the current column loads
}

TEST_F(LanguageTest, NothingLoadedGivesEmptyTexts) { EXPECT_EQ(language.GetText("ui.play"), ""); }

TEST_F(LanguageTest, DuplicateIdKeepsTheFirstAndTheRestLoads) {
  language.SetCurrent("en");
  engine::LogCapture log;
  ASSERT_TRUE(language.LoadTranslationsFromText(
      R"([{"id":"a","en":"first"},{"id":"a","en":"second"},{"en":"no id"},{"id":"b","en":"B"}])"));
  EXPECT_EQ(language.GetText("a"), "first");
  EXPECT_EQ(language.GetText("b"), "B");
  EXPECT_TRUE(log.contains("duplicate text id \"a\""));
  // One warning for the repeated "a" and one for the entry without an id; neither stops "b" from
  // loading.
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 2);
}

TEST_F(LanguageTest, UnreadableTranslationsChangeNothing) {
  language.SetCurrent("en");
  // Puts a text in place without loading, so the last check can show that failed loads leave it
  // alone.
  language.InjectLanguage("en", {{"a", "A"}});
  engine::LogCapture log;
  EXPECT_FALSE(language.LoadTranslationsFromText("[{\"id\":"));
  EXPECT_FALSE(language.LoadTranslations(engine::Resources("/nonexistent-bt-assets")));
  // One error for the truncated JSON and one for the folder that does not exist.
  EXPECT_EQ(log.countLevel(engine::LogLevel::Error), 2);
  EXPECT_EQ(language.GetText("a"), "A");
}

TEST_F(LanguageTest, SubstituteReplacesEveryPlaceholderInPairOrder) {
  struct Case {
    const char* text;
    Replacements replacements;
    const char* expected;
  };
  // In the second case the pair a turns "${a}${b}" into "${b}${b}", and the pair b then makes
  // "xx". In the fourth, the inserted value is not searched again by the same pair; otherwise the
  // replacement would never end.
  const Case cases[] = {
      {"${n} and ${n}", {{"n", "3"}}, "3 and 3"},
      {"${a}${b}", {{"a", "${b}"}, {"b", "x"}}, "xx"},  // pairs apply one after another
      {"${unknown} stays", {{"n", "3"}}, "${unknown} stays"},
      {"${n}", {{"n", "${n}${n}"}}, "${n}${n}"},  // a value holding its own placeholder ends
      {"", {{"n", "3"}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Language::Substitute(c.text, c.replacements), c.expected) << c.text;
  language.SetCurrent("en");
  language.InjectLanguage("en", {{"score", "Best: ${score}"}});
  // This overload looks the text up first and then substitutes in the result.
  EXPECT_EQ(language.GetText("score", {{"score", "12"}}), "Best: 12");
}

TEST_F(LanguageTest, ShippedTranslationsLoadForEveryLanguage) {
  const engine::Resources resources(BT_ASSETS_DIR);
  const std::vector<std::string> codes = language.supportedLanguages;
  for (const std::string& code : codes) {
    // A new capture for each language, so a warning is reported against the code that caused it.
    engine::LogCapture log;
    language.SetCurrent(code);
    ASSERT_TRUE(language.LoadTranslations(resources)) << code;
    EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 0) << code;
    // The English fallback applies here too: an id passes with its own text or, when its column is
    // absent, with the English one. A column that is present but empty fails.
    for (const char* id : {"ui.sound.on", "ui.sound.off", "success1", "Lottery_lose1", "tutorial.welcome"})
      EXPECT_TRUE(language.HasText(id)) << code << " " << id;
  }
}
