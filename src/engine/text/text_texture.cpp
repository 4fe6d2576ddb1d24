#include "engine/text/text_texture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/render/render_work.hpp"
#include "engine/text/font.hpp"
#include "engine/text/line_breaks.hpp"

namespace engine {

namespace {

struct Line {
  size_t begin = 0, end = 0;  // code point range
  float width = 0;            // pixels
  bool forced = false;        // broken inside a word: nowhere else to break
};

float advanceOf(TTF_Font* font, char32_t ch) {
  int advance = 0;
  if (TTF_GlyphMetrics32(font, Uint32(ch), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return float(advance);
}

float kerningOf(TTF_Font* font, char32_t a, char32_t b) {
  return float(TTF_GetFontKerningSizeGlyphs32(font, Uint32(a), Uint32(b)));
}

/// The widths of a text in one font, as sums kept from its start, so that any run measures in
/// constant time however often the wrapping tries a width.
class Widths {
 public:
  Widths(TTF_Font* font, const std::u32string& t, float spacing) : advances_(t.size() + 1), gaps_(t.size() + 1) {
    for (size_t i = 0; i < t.size(); ++i) {
      advances_[i + 1] = advances_[i] + advanceOf(font, t[i]);
      gaps_[i + 1] = gaps_[i] + (i > 0 ? kerningOf(font, t[i - 1], t[i]) + spacing : 0);
    }
  }
  /// Width of the code points [begin, end) with spacing between them.
  float of(size_t begin, size_t end) const {
    if (end <= begin) return 0;
    return advances_[end] - advances_[begin] + gaps_[end] - gaps_[begin + 1];
  }

 private:
  std::vector<float> advances_, gaps_;
};

/// Greedy wrapping of the paragraph [start, end) at the places a line may break; a word longer
/// than the width breaks between characters (not before a mark that may not start a line).
void wrapParagraph(const std::u32string& t, const Widths& widths, size_t start, size_t end, float maxWidth,
                   std::vector<Line>& lines) {
  size_t lineBegin = start;
  size_t cut = std::u32string::npos, next = 0;  // the last place the line may break
  if (maxWidth > 0) {
    for (size_t i = start; i < end; ++i) {
      if (t[i] == U' ') {
        cut = i;
        next = i + 1;
        continue;
      }
      if (i > lineBegin && t[i - 1] != U' ' && mayBreakBetween(t[i - 1], t[i])) {
        cut = i;
        next = i;
      }
      if (i > lineBegin && widths.of(lineBegin, i + 1) > maxWidth) {
        const bool forced = cut == std::u32string::npos || cut <= lineBegin;
        if (forced) cut = next = (noLineStart(t[i]) && i - 1 > lineBegin) ? i - 1 : i;
        lines.push_back({lineBegin, cut, widths.of(lineBegin, cut), forced});
        lineBegin = next;
        while (lineBegin < end && t[lineBegin] == U' ') ++lineBegin;
        cut = std::u32string::npos;
      }
    }
  }
  lines.push_back({lineBegin, end, widths.of(lineBegin, end)});
}

/// Lines of a text: at its line feeds, and wrapped to `maxWidth` (0: no wrapping). A wrapped
/// paragraph takes the narrowest width that keeps its number of lines, so that its lines come
/// out even ("Nochmal / spielen", not a word left alone on the last line).
std::vector<Line> layout(const std::u32string& t, const Widths& widths, float maxWidth) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start <= t.size()) {
    size_t end = t.find(U'\n', start);
    if (end == std::u32string::npos) end = t.size();
    std::vector<Line> paragraph;
    wrapParagraph(t, widths, start, end, maxWidth, paragraph);
    if (paragraph.size() > 1) {
      float lo = 0, hi = maxWidth;
      for (int step = 0; step < 12; ++step) {
        const float mid = (lo + hi) / 2;
        std::vector<Line> tried;
        wrapParagraph(t, widths, start, end, mid, tried);
        auto forced = [](const std::vector<Line>& ls) {
          return std::any_of(ls.begin(), ls.end(), [](const Line& l) { return l.forced; });
        };
        const bool keeps = tried.size() <= paragraph.size() && (!forced(tried) || forced(paragraph));
        (keeps ? hi : lo) = mid;
      }
      paragraph.clear();
      wrapParagraph(t, widths, start, end, hi, paragraph);
    }
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    start = end + 1;
  }
  return lines;
}

/// The picture's size for these lines (room for the outline and overhanging glyphs).
Vec2 blockSize(TTF_Font* font, const std::vector<Line>& lines, float lineSpacing, int outline) {
  const int lineSkip = std::max(1, int(std::lround(float(TTF_FontLineSkip(font)) * lineSpacing)));
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  return {std::ceil(widest) + float(2 * outline + 2),
          float(lineSkip * (int(lines.size()) - 1) + TTF_FontHeight(font) + 2 * outline)};
}

/// The widest and tallest texture the renderer makes; software renderers name no limit, and
/// get that of most graphics cards.
int largestTextureSide(SDL_Renderer* renderer) {
  constexpr int kCommonLimit = 16384;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return kCommonLimit;
  const int side = std::min(info.max_texture_width, info.max_texture_height);
  return side > 0 ? side : kCommonLimit;
}

/// Copies a glyph's coverage into `dst` (w × h) at (x0, y0), keeping the larger value.
void stampAlpha(std::vector<uint8_t>& dst, int w, int h, const FontLibrary::GlyphMask& glyph, int x0, int y0) {
  for (int y = 0; y < glyph.height; ++y) {
    const int dy = y0 + y;
    if (dy < 0 || dy >= h) continue;
    const uint8_t* row = glyph.alpha.data() + size_t(y) * size_t(glyph.width);
    for (int x = 0; x < glyph.width; ++x) {
      const int dx = x0 + x;
      if (dx < 0 || dx >= w) continue;
      uint8_t& d = dst[size_t(dy) * size_t(w) + size_t(dx)];
      // Taking the maximum keeps overlapping neighbours from adding up to a darker seam or
      // overflowing the byte.
      d = std::max(d, row[x]);
    }
  }
}

}  // namespace

Texture* TextTexture::get(FontLibrary& fonts, SDL_Renderer* renderer, const TextStyle& style, const Color& fill,
                          RasterBudget* budget, const TextFit& fit) {
  Key key;
  key.box = fit.box;
  key.minSize = fit.minSize;
  key.text = style.text;
  key.size = style.fontSize;
  key.spacing = style.effectiveSpacing();
  key.maxWidth = style.maxWidth;
  key.outline = style.outlineWidth;
  key.lineSpacing = style.lineSpacing;
  key.align = style.alignment;
  if (style.outlineWidth > 0) {
    // Colours are baked in only with an outline (two colours cannot be one tint).
    key.fill = fill.withAlpha(1);
    key.outlineColor = style.outlineColor;
  }
  if ((!valid_ || !(key == key_)) && (!budget || budget->textMayRender())) {
    key_ = std::move(key);
    valid_ = true;
    const auto started = std::chrono::steady_clock::now();
    render(fonts, renderer, key_);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++renderWork().texts;
    renderWork().textSeconds += spent;
    if (budget) {
      budget->spentSeconds += spent;
      ++budget->texts;
    }
  }
  return texture_ && texture_->sdl() ? texture_.get() : nullptr;
}

void TextTexture::render(FontLibrary& fonts, SDL_Renderer* renderer, const Key& key) {
  ++renders_;
  texture_.reset();
  size_ = {};
  inkMin_ = inkMax_ = {};
  lines_.clear();
  baked_ = key.outline > 0;
  face_ = fonts.chooseFace(key.text);
  fittedSize_ = key.size;
  const int outline = int(std::ceil(key.outline));
  const std::u32string t = decodeUtf8(key.text);
  struct Arranged {
    TTF_Font* font = nullptr;
    std::vector<Line> lines;
    Vec2 size;
    bool forced = false;  // a word broken inside
  };
  auto arrange = [&](int size, float wrap) {
    Arranged a;
    a.font = fonts.font(face_, size);
    if (!a.font) return a;
    a.lines = layout(t, Widths(a.font, t, key.spacing), wrap);
    a.size = blockSize(a.font, a.lines, key.lineSpacing, outline);
    for (const Line& l : a.lines) a.forced = a.forced || l.forced;
    return a;
  };
  const Vec2 box = key.box;
  const float boxWrap = box.x - float(2 * outline + 2);  // the widest line a picture in the box has
  // A wrapping width wider than the box wraps at the box.
  const float maxWidth = key.maxWidth > 0 && box.x > 0 ? std::min(key.maxWidth, boxWrap) : key.maxWidth;
  Arranged chosen = arrange(key.size, maxWidth);
  if (!chosen.font) return;
  auto fits = [&](const Arranged& a) { return a.font && a.size.x <= box.x && a.size.y <= box.y; };
  if (box.x > 0 && box.y > 0 && !fits(chosen)) {
    // Smaller first, down to the smallest readable size; then wrapped to the box, as large as
    // fits; at worst the smallest size wrapped, which the label scales into its box.
    const int smallest = std::clamp(key.minSize, 1, key.size);
    const float guess = float(key.size) * std::min(box.x / chosen.size.x, box.y / chosen.size.y);
    int size = std::clamp(int(guess), smallest, key.size);
    Arranged a = arrange(size, maxWidth);
    while (!fits(a) && size > smallest) a = arrange(--size, maxWidth);
    if (!fits(a)) {
      const float wrap = maxWidth > 0 ? maxWidth : boxWrap;
      // Words stay whole if any size lets them; only then does a word break inside.
      Arranged best = arrange(smallest, wrap);
      size = smallest;
      for (const bool wholeWords : {true, false}) {
        auto good = [&](const Arranged& tried) { return fits(tried) && !(wholeWords && tried.forced); };
        Arranged low = arrange(smallest, wrap);
        if (!good(low)) continue;
        int lo = smallest, hi = key.size;  // the largest size in [lo, hi] whose wrapped lines fit
        while (lo < hi) {
          const int mid = (lo + hi + 1) / 2;
          Arranged tried = arrange(mid, wrap);
          if (good(tried)) {
            lo = mid;
            low = std::move(tried);
          } else {
            hi = mid - 1;
          }
        }
        size = lo;
        best = std::move(low);
        break;
      }
      a = std::move(best);
    }
    chosen = std::move(a);
    fittedSize_ = size;
  }
  TTF_Font* font = chosen.font;
  TTF_Font* outlineFont = outline > 0 ? fonts.font(face_, fittedSize_, outline) : nullptr;
  const std::vector<Line>& lines = chosen.lines;
  for (const Line& l : lines) lines_.push_back(t.substr(l.begin, l.end - l.begin));
  const int lineSkip = std::max(1, int(std::lround(float(TTF_FontLineSkip(font)) * key.lineSpacing)));
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const int w = int(chosen.size.x);
  const int h = int(chosen.size.y);
  size_ = {float(w), float(h)};
  if (t.empty()) return;
  if (const int limit = largestTextureSide(renderer); w > limit || h > limit) {
    // A text pasted in by mistake (thousands of characters on one line) would take gigabytes
    // on its way to a texture the card refuses anyway: it shows nothing instead.
    log::warning("a text of " + std::to_string(t.size()) + " characters would be " + std::to_string(w) + " x " +
                 std::to_string(h) + " pixels, more than the " + std::to_string(limit) +
                 " a texture may have; it is not shown");
    size_ = {};
    return;
  }
  std::vector<uint8_t> fillA(size_t(w) * size_t(h), 0), outlineA;
  if (outlineFont) outlineA.assign(fillA.size(), 0);
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float pen = key.align == TextAlign::Left    ? 0
                : key.align == TextAlign::Right ? widest - line.width
                                                : (widest - line.width) / 2;
    pen += 1;
    const int lineY = int(li) * lineSkip;
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t ch = t[i];
      if (i > line.begin) pen += kerningOf(font, t[i - 1], ch) + key.spacing;
      if (ch > U' ') {
        int minx = 0;
        TTF_GlyphMetrics32(font, Uint32(ch), &minx, nullptr, nullptr, nullptr, nullptr);
        const int gx = int(std::lround(pen)) + std::min(0, minx);
        if (outlineFont) stampAlpha(outlineA, w, h, fonts.glyph(outlineFont, ch), gx, lineY);
        stampAlpha(fillA, w, h, fonts.glyph(font, ch), gx + outline, lineY + outline);
      }
      pen += advanceOf(font, ch);
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  inkMin_ = {float(w), float(h)};
  inkMax_ = {0, 0};
  if (!s) return;
  auto* px = static_cast<uint32_t*>(s->pixels);
  const int stride = s->pitch / 4;
  const SDL_Color fc{Uint8(clamp01(key.fill.r) * 255), Uint8(clamp01(key.fill.g) * 255),
                     Uint8(clamp01(key.fill.b) * 255), 255};
  const SDL_Color oc{Uint8(clamp01(key.outlineColor.r) * 255), Uint8(clamp01(key.outlineColor.g) * 255),
                     Uint8(clamp01(key.outlineColor.b) * 255), 255};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = size_t(y) * size_t(w) + size_t(x);
      uint32_t out;
      if (!outlineFont) {
        out = (uint32_t(fillA[i]) << 24) | 0xffffffu;
      } else {
        const float fa = fillA[i] / 255.0f, oa = outlineA[i] / 255.0f * clamp01(key.outlineColor.a);
        const float a = fa + oa * (1 - fa);
        auto mix = [&](Uint8 f, Uint8 o) {
          return a > 0 ? uint32_t(std::lround((f * fa + o * oa * (1 - fa)) / a)) : 0u;
        };
        out = (uint32_t(std::lround(a * 255)) << 24) | (mix(fc.r, oc.r) << 16) | (mix(fc.g, oc.g) << 8) |
              mix(fc.b, oc.b);
      }
      px[y * stride + x] = out;
      if (out >> 24) {
        inkMin_ = {std::min(inkMin_.x, float(x)), std::min(inkMin_.y, float(y))};
        inkMax_ = {std::max(inkMax_.x, float(x + 1)), std::max(inkMax_.y, float(y + 1))};
      }
    }
  if (inkMax_.x < inkMin_.x) inkMin_ = inkMax_ = {};
  texture_ = Texture::fromSurface(renderer, s);
  SDL_FreeSurface(s);
}

}  // namespace engine
