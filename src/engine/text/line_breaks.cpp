/*
 * Decides whether a line may break between two neighbouring characters. mayBreakBetween asks two
 * sorted tables first, so a forbidden mark overrules everything else, and then the code point
 * ranges of scripts that break between characters. Nothing here treats spaces specially; the
 * wrapping code handles them itself.
 */
#include "engine/text/line_breaks.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Sorted, for a binary search.
constexpr char32_t kNoStart[] = {
    U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',      U'}',      U'\u00bb',
    U'\u2019', U'\u201d', U'\u2026', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300b', U'\u300d', U'\u300f',
    U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301b', U'\u301e', U'\u301f', U'\u3041', U'\u3043', U'\u3045',
    U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308e', U'\u3095', U'\u3096', U'\u309b',
    U'\u309c', U'\u309d', U'\u309e', U'\u30a0', U'\u30a1', U'\u30a3', U'\u30a5', U'\u30a7', U'\u30a9', U'\u30c3',
    U'\u30e3', U'\u30e5', U'\u30e7', U'\u30ee', U'\u30f5', U'\u30f6', U'\u30fb', U'\u30fc', U'\u30fd', U'\u30fe',
    U'\u31f0', U'\u31f1', U'\u31f2', U'\u31f3', U'\u31f4', U'\u31f5', U'\u31f6', U'\u31f7', U'\u31f8', U'\u31f9',
    U'\u31fa', U'\u31fb', U'\u31fc', U'\u31fd', U'\u31fe', U'\u31ff', U'\uff01', U'\uff09', U'\uff0c', U'\uff0e',
    U'\uff1a', U'\uff1b', U'\uff1f', U'\uff3d', U'\uff5d', U'\uff63', U'\uff67', U'\uff68', U'\uff69', U'\uff6a',
    U'\uff6b', U'\uff6c', U'\uff6d', U'\uff6e', U'\uff6f', U'\uff70'};
// Must stay in ascending order too: an entry out of place can make the search miss it or its
// neighbours.
constexpr char32_t kNoEnd[] = {U'(',      U'[',      U'{',      U'\u00ab', U'\u2018', U'\u201c', U'\u3008',
                               U'\u300a', U'\u300c', U'\u300e', U'\u3010', U'\u3014', U'\u3016', U'\u3018',
                               U'\u301a', U'\u301d', U'\uff08', U'\uff3b', U'\uff5b', U'\uff62'};

bool listed(const char32_t* begin, const char32_t* end, char32_t ch) { return std::binary_search(begin, end, ch); }

}  // namespace

bool noLineStart(char32_t ch) { return listed(std::begin(kNoStart), std::end(kNoStart), ch); }

bool noLineEnd(char32_t ch) { return listed(std::begin(kNoEnd), std::end(kNoEnd), ch); }

// Hangul syllables (0xac00 to 0xd7a3) lie in none of these ranges, which keeps Korean words whole.
// Marks such as U+3002 do give true here, so this test alone does not permit a break.
bool breaksBetweenCharacters(char32_t ch) {
  return (ch >= 0x2e80 && ch <= 0x2fdf)     // radicals
         || (ch >= 0x3000 && ch <= 0x30ff)  // CJK marks, hiragana, katakana
         || (ch >= 0x31f0 && ch <= 0x31ff)  // small katakana
         || (ch >= 0x3400 && ch <= 0x4dbf) || (ch >= 0x4e00 && ch <= 0x9fff) ||
         (ch >= 0xf900 && ch <= 0xfaff)     // ideographs
         || (ch >= 0xff00 && ch <= 0xffef)  // full- and half-width forms
         || (ch >= 0x20000 && ch <= 0x3ffff);
}

// One side from such a script is enough: 'A' before U+4E00 may break, 'A' before 'b' may not, and
// U+4E00 before U+3002 may not because kNoStart lists the stop.
bool mayBreakBetween(char32_t before, char32_t after) {
  if (noLineStart(after) || noLineEnd(before)) return false;
  return breaksBetweenCharacters(before) || breaksBetweenCharacters(after);
}

}  // namespace engine
