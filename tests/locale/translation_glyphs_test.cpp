// Every character of every translation has a glyph in the face the labels will draw it with.
// Labels choose one face per text (the first shipped face that has all its characters, else
// the one missing fewest), so the check is per text, against the face chosen for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/text/font.hpp"

namespace {

std::string hex(char32_t ch) {
  std::ostringstream s;
  s << "U+" << std::hex << std::uppercase << uint32_t(ch);
  return s.str();
}

TEST(TranslationGlyphsTest, EveryTranslatedCharacterHasAGlyphInItsFace) {
  std::ifstream in(std::string(BT_ASSETS_DIR) + "/locale/translations.json");
  ASSERT_TRUE(in) << "no translations file";
  const nlohmann::json rows = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(rows.is_array()) << "the translations are not a JSON array";

  engine::FontLibrary fonts(std::string(BT_ASSETS_DIR) + "/fonts");
  ASSERT_GE(fonts.faceCount(), 2) << "the shipped faces did not open";

  int texts = 0;
  auto check = [&](const std::string& where, const std::string& text) {
    ++texts;
    const int face = fonts.chooseFace(text);
    ASSERT_GE(face, 0);
    for (char32_t ch : engine::decodeUtf8(text)) {
      if (ch <= U' ') continue;  // spaces and line breaks are laid out, not drawn
      EXPECT_NE(ch, U'\uFFFD') << where << ": text is not valid UTF-8";
      EXPECT_TRUE(fonts.hasGlyph(face, ch))
          << where << ": " << hex(ch) << " missing in " << fonts.faceName(face) << " in \"" << text << "\"";
    }
  };
  for (const nlohmann::json& row : rows) {
    if (!row.is_object()) continue;
    const std::string id = row.value("id", std::string("?"));
    for (const auto& [language, value] : row.items())
      if (language != "id" && value.is_string()) check(id + " [" + language + "]", value.get<std::string>());
  }
  check("score digits", "0123456789");
  EXPECT_GT(texts, 14);
}

}  // namespace
