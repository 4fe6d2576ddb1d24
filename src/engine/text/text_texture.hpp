// The picture of one text: rendered with SDL2_ttf glyph by glyph (so that letter spacing and
// wrapping are ours), white unless it has an outline, and rendered again only when something
// that shapes it changes. Engine-internal; labels own one each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/text/text_style.hpp"

struct SDL_Renderer;

namespace engine {

class FontLibrary;
struct RasterBudget;

/// A box to fit a text into: the text is made smaller (not below `minSize`) and then wrapped
/// until its picture fits `box` (pixels; zero: no box).
struct TextFit {
  Vec2 box;
  int minSize = 0;
};

class TextTexture {
 public:
  /// The texture for this style and fill colour (null for empty text or without fonts).
  /// Colour is baked in only with an outline; otherwise the texture is white, for tinting.
  /// Once `budget` (may be null) is spent, a changed text keeps its previous picture (none the
  /// first time) and renders in a later frame.
  Texture* get(FontLibrary& fonts, SDL_Renderer* renderer, const TextStyle& style, const Color& fill,
               RasterBudget* budget = nullptr, const TextFit& fit = {});
  /// Pixel size of the last picture.
  Vec2 size() const { return size_; }
  /// Whether the colour is baked in (tint with alpha only).
  bool baked() const { return baked_; }
  int face() const { return face_; }
  int renderCount() const { return renders_; }
  /// The font size the text was drawn at: smaller than the style's when it was fitted to a box.
  int fittedSize() const { return fittedSize_; }
  /// The rectangle of pixels with ink in the last picture (picture pixels, y down); empty
  /// (both corners equal) when it has none.
  Vec2 inkMin() const { return inkMin_; }
  Vec2 inkMax() const { return inkMax_; }
  /// The lines of the last picture, as laid out (wrapped lines without the space they broke at).
  const std::vector<std::u32string>& lines() const { return lines_; }

 private:
  struct Key {
    std::string text;
    int size = 0;
    float spacing = 0, maxWidth = 0, outline = 0, lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    Vec2 box;
    int minSize = 0;
    Color fill, outlineColor;
    bool operator==(const Key&) const = default;
  };
  void render(FontLibrary& fonts, SDL_Renderer* renderer, const Key& key);

  std::unique_ptr<Texture> texture_;
  Key key_;
  bool valid_ = false;
  Vec2 size_;
  bool baked_ = false;
  int face_ = -1;
  int renders_ = 0;
  int fittedSize_ = 0;
  Vec2 inkMin_, inkMax_;
  std::vector<std::u32string> lines_;
};

}  // namespace engine
