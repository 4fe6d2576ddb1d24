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
  /// A text wider than the element's rectangle is drawn scaled down to its width, so that a
  /// long translation stays inside its box instead of running over its edges.
  bool shrinkToFit = false;
  /// The text's size in pixels as last drawn (or measured now).
  Vec2 preferredSize();
  const TextTexture& picture() const { return picture_; }

  void drawUi(UiDrawContext& context) override;

 private:
  TextTexture picture_;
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
