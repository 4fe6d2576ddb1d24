#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/font.hpp"
#include "engine/text/label.hpp"
#include "engine/text/line_breaks.hpp"
#include "support/render_fixture.hpp"

using namespace engine;

namespace {

/// The lines of a picture, one per line, for failure messages.
std::string linesOf(const TextTexture& picture) {
  std::string out;
  for (const auto& line : picture.lines()) {
    for (char32_t ch : line) {
      if (ch < 0x80) {
        out += char(ch);
      } else if (ch < 0x800) {
        out += char(0xc0 | (ch >> 6));
        out += char(0x80 | (ch & 0x3f));
      } else {
        out += char(0xe0 | (ch >> 12));
        out += char(0x80 | ((ch >> 6) & 0x3f));
        out += char(0x80 | (ch & 0x3f));
      }
    }
    out += " | ";
  }
  return out + "at " + std::to_string(picture.fittedSize()) + " px";
}

struct LabelTest : testing_support::RenderFixture {
  // Each call makes its own canvas as the label's parent, so destroying that parent removes both.
  Label& label(const char* text) {
    auto& canvas = world.createObject("canvas");
    canvas.addComponent<Canvas>();
    auto& o = world.createObject("label", &canvas);
    o.addComponent<RectTransform>().size = {600, 200};
    auto& l = o.addComponent<Label>();
    l.text = text;
    l.fontSize = 48;
    return l;
  }
  int litPixels() const {
    const auto px = service->device()->readPixels();
    int n = 0;
    // A pixel takes four bytes and only its first, red, is tested, so text must have a strong red
    // part to count. Faint edge pixels fall under the threshold.
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] > 128;
    return n;
  }
  /// Lit pixels left of column `x0` or right of `x1`.
  int litOutside(int x0, int x1) const {
    const auto px = service->device()->readPixels();
    const int w = service->device()->width();
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
      // i / 4 is the pixel's index, and the remainder by the width is its column: at width 720,
      // byte 3600 is pixel 900, in column 180.
      const int x = int(i / 4) % w;
      n += px[i] > 128 && (x < x0 || x > x1);
    }
    return n;
  }
};

TEST_F(LabelTest, DrawsText) {
  label("Brick Tower");
  frame();
  EXPECT_GT(litPixels(), 500);
}

TEST_F(LabelTest, LetterSpacingWidensAndCanBeSwitchedOff) {
  Label& l = label("HELLO");
  const float plain = l.preferredSize().x;
  l.letterSpacing = 10;
  // Five letters have four gaps, and 4 × 10 px is 40; nothing is added after the last letter.
  EXPECT_NEAR(l.preferredSize().x, plain + 40, 1);
  l.letterSpacingEnabled = false;
  EXPECT_NEAR(l.preferredSize().x, plain, 0.5);
}

TEST_F(LabelTest, RendersAgainOnlyWhenTheTextChanges) {
  Label& l = label("12");
  frame();
  frame();
  EXPECT_EQ(l.picture().renderCount(), 1);
  l.color = {1, 0, 0, 1};  // a tint, not a new picture
  frame();
  EXPECT_EQ(l.picture().renderCount(), 1);
  l.text = "13";
  frame();
  EXPECT_EQ(l.picture().renderCount(), 2);
}

// A text pasted in by mistake: its one line would be some 600,000 pixels wide, beyond any
// texture, and its picture hundreds of megabytes. It is skipped with a warning; the rest draws.
TEST_F(LabelTest, ATextWiderThanAnyTextureShowsNothingAndSaysSo) {
  LogCapture capture;
  Label& huge = label("");
  huge.text = std::string(20000, 'W');
  label("Brick Tower");
  frame();
  EXPECT_EQ(capture.count("more than the"), 1);
  EXPECT_EQ(huge.picture().size().x, 0);
  EXPECT_GT(litPixels(), 500) << "the other label still draws";
}

TEST_F(LabelTest, WrapsAtMaxWidth) {
  Label& l = label("one two three four five six");
  const float oneLine = l.preferredSize().y;
  l.maxWidth = 200;
  EXPECT_GT(l.preferredSize().y, oneLine * 2);
  EXPECT_LE(l.preferredSize().x, 200 + 4);
}

// A line twice as wide as its 200 px box (centred on the 720 px canvas: columns 260..460) runs
// over both edges, unless it shrinks to fit.
TEST_F(LabelTest, ShrinkToFitKeepsALongLineInsideItsBox) {
  // The pass without shrinking shows that the line really spills over, which gives the zero in the
  // other pass its meaning.
  for (const bool shrink : {false, true}) {
    Label& l = label("Frag einen Erwachsenen");
    l.gameObject().getComponent<RectTransform>()->size = {200, 200};
    l.shrinkToFit = shrink;
    // Holds in both passes: preferredSize reports the natural width even when the label will be
    // shrunk.
    ASSERT_GT(l.preferredSize().x, 400);
    frame();
    if (shrink) {
      EXPECT_EQ(litOutside(260, 460), 0);
      EXPECT_GT(litPixels(), 300) << "still drawn";
    } else {
      EXPECT_GT(litOutside(260, 460), 500);
    }
    // Removes the canvas with its label; otherwise the spilling text of the first pass would be
    // counted in the second.
    world.destroyNow(*l.gameObject().parent());
  }
}

// Long translations in a 360 x 80 box (canvas columns 180..540, rows 600..680): each is drawn
// smaller first and wrapped only when the smallest size is still too wide, and its ink stays in
// the box. A word is never split while a size lets it stay whole.
TEST_F(LabelTest, ALongTextShrinksAndThenWrapsInsideItsBox) {
  const struct {
    const char* text;
    int fontSize;
    bool wraps;
  } cases[] = {
      {"Sonido activado del juego", 40, false},    // a little smaller fits
      {"Politique de confidentialité", 40, true},  // too wide even at the smallest size
      {"Политика конфиденциальности", 40, true},   // the long word stays whole on its line
      {"プライバシーポリシー", 40, false},        {"すべてのきろくをけしてさいしょからはじめます", 40, true},
  };
  for (const auto& c : cases) {
    Label& l = label(c.text);
    l.fontSize = c.fontSize;
    l.gameObject().getComponent<RectTransform>()->size = {360, 80};
    frame();
    const Label::Placement& at = l.lastPlacement();
    ASSERT_GT(at.draws, 0) << c.text;
    EXPECT_LT(l.picture().fittedSize(), c.fontSize) << c.text;
    EXPECT_GE(l.picture().fittedSize(), l.smallestFontSize()) << c.text;
    EXPECT_EQ(l.picture().lines().size() > 1, c.wraps) << c.text;
    const auto& lines = l.picture().lines();
    if (std::string_view(c.text).starts_with("Политика")) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), U"конфиденциальности"), lines.end()) << linesOf(l.picture());
    }
    EXPECT_GE(at.inkMin.x, 180) << c.text;
    EXPECT_LE(at.inkMax.x, 540) << c.text;
    EXPECT_GE(at.inkMin.y, 600) << c.text;
    EXPECT_LE(at.inkMax.y, 680) << c.text;
    EXPECT_EQ(litOutside(180, 540), 0) << c.text;
    world.destroyNow(*l.gameObject().parent());
  }
}

// Japanese wraps between characters, but a line never starts with a small kana, the
// prolonged-sound mark or a stop, and no kana is left alone on the last line.
TEST_F(LabelTest, JapaneseWrapsWhereItsRulesAllow) {
  Label& l = label("データはすべてけされます。ほんとうにいいですか？");
  l.fontSize = 40;
  l.gameObject().getComponent<RectTransform>()->size = {260, 200};
  frame();
  const auto& lines = l.picture().lines();
  ASSERT_GE(lines.size(), 2u);
  for (const auto& line : lines) {
    ASSERT_FALSE(line.empty());
    EXPECT_FALSE(engine::noLineStart(line.front())) << "a line starts with U+" << std::hex << uint32_t(line.front());
  }
  EXPECT_GE(lines.back().size(), 2u) << linesOf(l.picture());
}

// Two words that need two lines break at their space, into lines of even width.
TEST_F(LabelTest, TwoWordsWrapIntoEvenLines) {
  Label& l = label("Nochmal spielen");
  l.fontSize = 30;
  l.gameObject().getComponent<RectTransform>()->size = {160, 90};
  frame();
  const auto& lines = l.picture().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], U"Nochmal");
  EXPECT_EQ(lines[1], U"spielen");
  EXPECT_EQ(l.picture().fittedSize(), 30) << "the wrapped lines fit at the full size";
}

TEST_F(LabelTest, ShrinkToFitLeavesAShortLineAsItIs) {
  Label& l = label("12");
  l.shrinkToFit = true;
  frame();
  const int fitted = litPixels();
  l.shrinkToFit = false;
  frame();
  // Equal counts mean that fitting only ever reduces: a short line is not enlarged to fill its
  // box.
  EXPECT_EQ(litPixels(), fitted);
}

TEST_F(LabelTest, PicksAFaceWithTheGlyphsOfEachText) {
  FontLibrary& fonts = service->fonts();
  ASSERT_GE(fonts.faceCount(), 2);
  struct Case {
    const char* text;
    const char* family;
  } cases[] = {{"Sound on", "DejaVu Sans"},
               {"Звук включён", "DejaVu Sans"},
               {"声音：开", "WenQuanYi Micro Hei"},
               {"サウンド オン", "WenQuanYi Micro Hei"},
               {"소리 켜짐", "WenQuanYi Micro Hei"}};
  for (const Case& c : cases) EXPECT_EQ(fonts.faceName(fonts.chooseFace(c.text)), c.family) << c.text;
}

TEST_F(LabelTest, ChineseLabelDraws) {
  Label& l = label("声音");
  frame();
  // Read after the frame, once the picture has been made with a face chosen for its text.
  EXPECT_EQ(service->fonts().faceName(l.picture().face()), "WenQuanYi Micro Hei");
  EXPECT_GT(litPixels(), 300);
}

TEST_F(LabelTest, OutlineBakesBothColours) {
  Label& l = label("O");
  l.color = {1, 1, 0, 1};
  l.outlineWidth = 3;
  l.outlineColor = {1, 0, 0, 1};
  frame();
  // One tint cannot give two colours, so with an outline the colours are part of the picture
  // itself, unlike the plain label above.
  EXPECT_TRUE(l.picture().baked());
  const auto px = service->device()->readPixels();
  bool red = false, yellow = false;
  for (size_t i = 0; i < px.size(); i += 4) {
    // High red with low green can only be the outline. The fill also has high green, and the low
    // blue rules out white.
    red = red || (px[i] > 200 && px[i + 1] < 60);
    yellow = yellow || (px[i] > 200 && px[i + 1] > 200 && px[i + 2] < 60);
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(yellow);
}

}  // namespace
