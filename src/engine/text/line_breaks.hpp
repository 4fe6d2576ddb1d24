// Where a line of text may break. Words break at spaces; Chinese and Japanese have no spaces
// and break between characters, except before a mark that may not start a line (a small kana,
// the prolonged-sound mark, a closing bracket or stop) and after one that may not end it (an
// opening bracket). Korean breaks at its spaces, like the European languages.
#pragma once

namespace engine {

/// A character that may not begin a line (、。」ッャュョー！？ and their kin, ASCII closers).
bool noLineStart(char32_t ch);
/// A character that may not end a line (「『（【 and their kin, ASCII openers).
bool noLineEnd(char32_t ch);
/// Chinese ideographs, kana and full-width forms: text written without spaces between words.
bool breaksBetweenCharacters(char32_t ch);
/// Whether a line may break between `before` and `after` (neither a space).
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
