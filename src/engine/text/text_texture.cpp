/*
 * Lays out a text, stamps its glyphs into coverage buffers and turns those into a texture. get()
 * reduces the style to a Key and calls render() only when the key differs from the last one and
 * the budget allows it. render() picks a face, breaks the text into lines, sizes the picture from
 * them and composes fill and outline pixel by pixel. Layout and drawing must add up advances,
 * kerning and spacing in the same way, or lines would miss their measured width.
 */
#include "engine/text/text_texture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/raster_budget.hpp"
#include "engine/render/render_work.hpp"
#include "engine/text/font.hpp"

namespace engine {

namespace {

// The range is half-open, and the newline or space at which a line was broken belongs to no line.
struct Line {
  size_t begin = 0, end = 0;  // code point range
  float width = 0;            // pixels
};

float advanceOf(TTF_Font* font, char32_t ch) {
  int advance = 0;
  if (TTF_GlyphMetrics32(font, Uint32(ch), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return float(advance);
}

float kerningOf(TTF_Font* font, char32_t a, char32_t b) {
  return float(TTF_GetFontKerningSizeGlyphs32(font, Uint32(a), Uint32(b)));
}

/// Width of a run of code points with spacing between them.
float measure(TTF_Font* font, const std::u32string& t, size_t begin, size_t end, float spacing) {
  float w = 0;
  for (size_t i = begin; i < end; ++i) {
    w += advanceOf(font, t[i]);
    // Spacing goes between characters, not after the last: three advances of 10 with spacing 4 and
    // no kerning give 38.
    if (i > begin) w += kerningOf(font, t[i - 1], t[i]) + spacing;
  }
  return w;
}

/// Greedy wrapping at spaces; a word longer than the width (or text without spaces, as in
/// Chinese) breaks between characters.
std::vector<Line> layout(TTF_Font* font, const std::u32string& t, float spacing, float maxWidth) {
  std::vector<Line> lines;
  size_t start = 0;
  // The test is <= so that an empty text still yields one empty line, and a final newline yields
  // an empty last line.
  while (start <= t.size()) {
    size_t end = t.find(U'\n', start);
    if (end == std::u32string::npos) end = t.size();
    size_t lineBegin = start;
    if (maxWidth > 0) {
      size_t lastSpace = std::u32string::npos;
      for (size_t i = start; i < end; ++i) {
        // A space is only remembered as a place to break; it never triggers a break itself, so
        // trailing spaces may hang past the limit.
        if (t[i] == U' ') {
          lastSpace = i;
          continue;
        }
        // At least one character stays on each line, even when it alone is too wide. With advances
        // of 10, no spacing or kerning and maxWidth 40, "aa bb" overflows at the last b (50) and
        // is cut at the space into "aa" and "bb".
        if (i > lineBegin && measure(font, t, lineBegin, i + 1, spacing) > maxWidth) {
          const size_t cut = (lastSpace != std::u32string::npos && lastSpace > lineBegin) ? lastSpace : i;
          lines.push_back({lineBegin, cut, measure(font, t, lineBegin, cut, spacing)});
          lineBegin = t[cut] == U' ' ? cut + 1 : cut;
          lastSpace = std::u32string::npos;
        }
      }
    }
    lines.push_back({lineBegin, end, measure(font, t, lineBegin, end, spacing)});
    start = end + 1;
  }
  return lines;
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
                          RasterBudget* budget) {
  Key key;
  key.text = style.text;
  key.size = style.fontSize;
  key.spacing = style.effectiveSpacing();
  key.maxWidth = style.maxWidth;
  key.outline = style.outlineWidth;
  key.lineSpacing = style.lineSpacing;
  key.align = style.alignment;
  // Without an outline both colours keep their defaults in the key, so a colour change alone
  // renders nothing.
  if (style.outlineWidth > 0) {
    // Colours are baked in only with an outline (two colours cannot be one tint).
    key.fill = fill.withAlpha(1);
    key.outlineColor = style.outlineColor;
  }
  // When the budget refuses, key_ stays as it was, so the next call sees the difference again and
  // retries.
  if ((!valid_ || !(key == key_)) && (!budget || budget->textMayRender())) {
    // The key is stored before rendering, so a text that fails to render is not attempted again
    // until its key changes.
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
  // The old picture and size go first, so that an early return below leaves no stale result.
  texture_.reset();
  size_ = {};
  baked_ = key.outline > 0;
  face_ = fonts.chooseFace(key.text);
  TTF_Font* font = fonts.font(face_, key.size);
  if (!font) return;
  // Rounded up to whole pixels: 1.2 becomes 2.
  const int outline = int(std::ceil(key.outline));
  TTF_Font* outlineFont = outline > 0 ? fonts.font(face_, key.size, outline) : nullptr;
  const std::u32string t = decodeUtf8(key.text);
  const std::vector<Line> lines = layout(font, t, key.spacing, key.maxWidth);
  const int lineSkip = std::max(1, int(std::lround(float(TTF_FontLineSkip(font)) * key.lineSpacing)));
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  // For example, a widest line of 37.2 with outline 2 gives 38 + 4 + 2 = 44.
  const int w = int(std::ceil(widest)) + 2 * outline + 2;  // 2: room for overhanging glyphs
  // The last line takes the full font height instead of a line skip: three lines with skip 20 and
  // height 24 need 64, plus the outline.
  const int h = lineSkip * (int(lines.size()) - 1) + TTF_FontHeight(font) + 2 * outline;
  // Set before the empty-text return, so an empty label still measures one line high.
  size_ = {float(w), float(h)};
  if (t.empty()) return;
  std::vector<uint8_t> fillA(size_t(w) * size_t(h), 0), outlineA;
  if (outlineFont) outlineA.assign(fillA.size(), 0);
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    // Lines are aligned against the widest line, not against maxWidth.
    float pen = key.align == TextAlign::Left     ? 0
                : key.align == TextAlign::Right  ? widest - line.width
                                                 : (widest - line.width) / 2;
    pen += 1;
    const int lineY = int(li) * lineSkip;
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t ch = t[i];
      if (i > line.begin) pen += kerningOf(font, t[i - 1], ch) + key.spacing;
      if (ch > U' ') {
        int minx = 0;
        TTF_GlyphMetrics32(font, Uint32(ch), &minx, nullptr, nullptr, nullptr, nullptr);
        // A negative minx means the glyph reaches left of the pen, so its mask starts there: pen
        // 12 and minx -2 give x = 10.
        const int gx = int(std::lround(pen)) + std::min(0, minx);
        if (outlineFont) stampAlpha(outlineA, w, h, fonts.glyph(outlineFont, ch), gx, lineY);
        // The outlined glyph is larger by the outline on every side, so the fill moves in by that
        // much to sit centred in it.
        stampAlpha(fillA, w, h, fonts.glyph(font, ch), gx + outline, lineY + outline);
      }
      pen += advanceOf(font, ch);
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  auto* px = static_cast<uint32_t*>(s->pixels);
  const int stride = s->pitch / 4;
  const SDL_Color fc{Uint8(clamp01(key.fill.r) * 255), Uint8(clamp01(key.fill.g) * 255), Uint8(clamp01(key.fill.b) * 255), 255};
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
        // The fill lies over the outline. Dividing by the combined alpha keeps the colour
        // unpremultiplied: fa 0.5 over oa 1 gives a = 1 and an even mix of both colours.
        const float a = fa + oa * (1 - fa);
        auto mix = [&](Uint8 f, Uint8 o) {
          return a > 0 ? uint32_t(std::lround((f * fa + o * oa * (1 - fa)) / a)) : 0u;
        };
        out = (uint32_t(std::lround(a * 255)) << 24) | (mix(fc.r, oc.r) << 16) | (mix(fc.g, oc.g) << 8) | mix(fc.b, oc.b);
      }
      px[y * stride + x] = out;
    }
  texture_ = Texture::fromSurface(renderer, s);
  SDL_FreeSurface(s);
}

}  // namespace engine
