// Where lines may break: between the characters of Chinese and Japanese, never before a small
// kana or a closing mark nor after an opening one; European words and Korean only at spaces.
#include <gtest/gtest.h>

#include "engine/text/line_breaks.hpp"

namespace {

TEST(LineBreaksTest, BreakPlacesBetweenTwoCharacters) {
  const struct {
    char32_t before, after;
    bool breaks;
  } cases[] = {
      {U'a', U'b', false},                           // inside a European word
      {U'ж', U'и', false},                           // inside a Russian word
      {U'소', U'리', false},                         // Korean breaks at its spaces
      {U'音', U'楽', true},                          // between ideographs
      {U'さ', U'い', true},                          // between kana
      {U'サ', U'ウ', true},  {U'し', U'ょ', false},  // before a small kana
      {U'バ', U'ー', false},                         // before the prolonged-sound mark
      {U'す', U'。', false},                         // before a stop
      {U'音', U'」', false},                         // before a closing bracket
      {U'「', U'音', false},                         // after an opening bracket
      {U'音', U'！', false}, {U'A', U'音', true},    // a Latin word beside Chinese
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::mayBreakBetween(c.before, c.after), c.breaks)
        << "U+" << std::hex << uint32_t(c.before) << " U+" << uint32_t(c.after);
}

}  // namespace
