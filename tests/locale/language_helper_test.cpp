// System language to profile code, and the maker's copy of the mapping.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "locale/language_helper.hpp"
#include "locale/marrowby_utils.hpp"

using namespace game;

TEST(LanguageHelper, MapsSystemLanguagesToCodes) {
  struct Case {
    const char* system;
    const char* code;
    const char* makerCode;
  };
  // The third column differs from the second only for Chinese with a named script:
  // "ChineseSimplified" gives "zh" in one class and "zh-Hans" in the other. Names without a code
  // of their own, such as "Hindi", "Unknown" and the empty string, fall back to "en".
  const Case cases[] = {
      {"German", "de", "de"},
      {"English", "en", "en"},
      {"Hindi", "en", "en"},
      {"Unknown", "en", "en"},
      {"", "en", "en"},
      {"Icelandic", "is", "is"},
      {"Belarusian", "by", "by"},
      {"Hebrew", "iw", "iw"},
      {"Indonesian", "in", "in"},
      {"Norwegian", "no", "no"},
      {"SerboCroatian", "sh", "sh"},
      {"Serbo-Croatian", "sh", "sh"},
      {"Chinese", "zh", "zh"},
      {"ChineseSimplified", "zh", "zh-Hans"},
      {"ChineseTraditional", "zh", "zh-Hant"},
      {"Chinese (traditional)", "zh", "zh-Hant"},
      {"Ukrainian", "uk", "uk"},
      {"Vietnamese", "vi", "vi"},
      {"Korean", "ko", "ko"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageHelper::CodeFor(c.system), c.code) << c.system;
    EXPECT_EQ(MarrowbyUtils::CodeFor(c.system), c.makerCode) << c.system;
  }
}

TEST(LanguageHelper, LogsTheSystemLanguageName) {
  // Must exist before the calls below, whose messages it collects.
  engine::LogCapture log;
  EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage("French"), "fr");
  EXPECT_EQ(MarrowbyUtils::Get2LetterISOCodeFromSystemLanguage("ChineseSimplified"), "zh-Hans");
  EXPECT_TRUE(log.contains("French lang LanguageHelper"));
  // The call went through MarrowbyUtils, yet the message still ends in LanguageHelper: both
  // classes log the same wording.
  EXPECT_TRUE(log.contains("ChineseSimplified lang LanguageHelper"));
}
