// In the window, texts share the frame's rasterising time with pictures: a screen of new texts
// spreads over a few frames, one at least each frame, and a text that changes keeps showing its
// old picture until the new one is made.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "support/render_fixture.hpp"

using namespace engine;

namespace {

struct TextBudgetTest : testing_support::RenderFixture {
  static constexpr int kRows = 4;
  static constexpr int kRowHeight = 300;  // pixels; rows centred at 190, 490, 790 and 1090
  std::array<Label*, kRows> labels{};

  TextBudgetTest() {
    service->sprites().setRasterBudget(1e-9);  // spent by the first text of each frame
    auto& canvas = world.createObject("canvas");
    canvas.addComponent<Canvas>();
    const char* words[kRows] = {"Red", "Blue", "Green", "Gold"};
    for (int i = 0; i < kRows; ++i) {
      auto& o = world.createObject(words[i], &canvas);
      o.addComponent<RectTransform>().size = {600, 200};
      o.transform().setPosition({0, float(rowCentre(i) - 640), 0});
      labels[size_t(i)] = &o.addComponent<Label>();
      labels[size_t(i)]->text = words[i];
      labels[size_t(i)]->fontSize = 48;
    }
  }
  static int rowCentre(int row) { return 190 + kRowHeight * row; }
  /// Whether row `row` shows text (lit pixels within 100 px of its centre line).
  bool rowLit(int row) const {
    const auto px = service->device()->readPixels();
    const int w = service->device()->width();
    int n = 0;
    for (int y = rowCentre(row) - 100; y < rowCentre(row) + 100; ++y)
      for (int x = 0; x < w; ++x) n += px[(size_t(y) * size_t(w) + size_t(x)) * 4] > 128;
    return n > 50;
  }
  int rowsLit() const {
    int n = 0;
    for (int i = 0; i < kRows; ++i) n += rowLit(i);
    return n;
  }
  int renders() const {
    int n = 0;
    for (const Label* l : labels) n += l->picture().renderCount();
    return n;
  }
};

TEST_F(TextBudgetTest, ABurstOfNewTextsShowsOneMoreEachFrame) {
  for (int f = 1; f <= kRows; ++f) {
    frame();
    EXPECT_EQ(rowsLit(), f) << "frame " << f;
  }
  frame();
  EXPECT_EQ(renders(), kRows) << "each rendered once";
}

TEST_F(TextBudgetTest, AChangedTextKeepsItsOldPictureUntilTheNewOneIsMade) {
  for (int f = 0; f < kRows; ++f) frame();
  ASSERT_EQ(rowsLit(), kRows);
  for (Label* l : labels) l->text += "!";
  for (int f = 1; f <= kRows; ++f) {
    frame();
    EXPECT_EQ(rowsLit(), kRows) << "a row blinked empty in frame " << f;
    EXPECT_EQ(renders(), kRows + f);
  }
  for (const Label* l : labels) EXPECT_EQ(l->picture().renderCount(), 2);
}

}  // namespace
