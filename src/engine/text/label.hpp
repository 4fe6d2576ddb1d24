// Text on a canvas (Label) and in the world (WorldLabel). Both take the TextStyle fields
// directly: `label.text = "5"; label.fontSize = 48; label.letterSpacing = 4;`. The font face is
// chosen per text (a Chinese text gets the CJK face), and the picture is rendered again only
// when the text, size, spacing, wrapping or outline change.
#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/text_style.hpp"
#include "engine/text/text_texture.hpp"

namespace engine {

class Label : public UiGraphic, public TextStyle {
 public:
  Label() { raycastTarget = false; }
  /// A text larger than the element's rectangle is drawn at a smaller size, down to
  /// `minFontSize`, then wrapped at the places its language allows, so that a long translation
  /// stays inside its box instead of running over its edges; one that does not fit even so is
  /// scaled down into it.
  bool shrinkToFit = true;
  /// The smallest size a fitted text is drawn at (pixels); 0: 60 % of `fontSize`, at least 18.
  int minFontSize = 0;
  int smallestFontSize() const;
  /// The text's own size in pixels, not fitted to a box (measured now).
  Vec2 preferredSize();
  const TextTexture& picture() const { return picture_; }
  /// Where the label was last drawn, in canvas pixels (y down): its rectangle and the rectangle
  /// of its ink (both axis-aligned bounds), and the alpha it was drawn with; `draws` counts the
  /// times it was drawn.
  struct Placement {
    long draws = 0;
    Vec2 boxMin, boxMax, inkMin, inkMax;
    float alpha = 0;
  };
  const Placement& lastPlacement() const { return placement_; }

  void drawUi(UiDrawContext& context) override;

 private:
  TextFit fit(Vec2 box) const;
  TextTexture picture_;
  Placement placement_;
};

class WorldLabel : public Renderer, public TextStyle {
 public:
  float pixelsPerUnit = 100;  ///< text pixels per world unit
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 of the text's box, (0, 0) lower-left

  const TextTexture& picture() const { return picture_; }
  void worldQuad(Vec2 out[4]) const override;
  void draw(RenderContext& context) override;

 private:
  TextTexture picture_;
};

}  // namespace engine
