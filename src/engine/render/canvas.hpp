// Screen-space interface: a Canvas draws the objects under it over every camera, in canvas
// pixels of the 720 × 1280 screen with the origin top-left and y DOWN (as the input reports).
//
// Layout of an element (RectTransform, kept simple): its rectangle is `size` pixels (plus
// (anchorMax − anchorMin) of the parent's size, for stretching), placed so that its `pivot`
// sits at the parent's anchor point plus the object's local position (pixels, y down). The
// object's local rotation (degrees, counter-clockwise on screen) and scale apply around the
// pivot. Anchors and pivot run 0..1 from the top-left. Children draw after their parent, in
// sibling order. A CanvasGroup multiplies the alpha of its object and everything below it.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Canvas : public Component {
 public:
  int sortOrder = 0;  ///< canvases with higher values draw on top

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderService;
  size_t slot_ = size_t(-1);
  uint32_t seq_ = 0;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};  ///< 0..1 of the parent, from its top-left
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  ///< 0..1 of this rectangle, from its top-left
  Vec2 size{100, 100};     ///< pixels (added to the stretched part when the anchors differ)

  void setAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  /// Fills the parent: anchors at the corners, no extra size.
  void stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {0, 0};
  }
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;             ///< 0..1, multiplies everything below
  bool interactable = true;    ///< buttons below take clicks
  bool blocksRaycasts = true;  ///< elements below can be hit by the pointer at all
};

}  // namespace engine
