// Base of everything drawn in world space (sprites, shapes, world labels): colour tint, draw
// order and an approximate stencil. Draw order within a camera: sorting layer, then sorting
// order, then farther z first, then creation order.
//
// Stencil (an approximation of a stencil buffer): a renderer with StencilMode::WriteMask is not
// drawn; it marks its on-screen bounding rectangle for `stencilRef`. Renderers with InsideMask
// draw clipped to the rectangle marked for their ref (and not at all when no mask marked it
// this frame); OutsideMask draws without a clip. Masks are gathered before anything is drawn,
// so their own draw order does not matter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/blend.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RenderContext;
class RenderService;

enum class StencilMode { None, WriteMask, InsideMask, OutsideMask };

/// Named sorting layers ("Background" below "Default" below "Foreground"): a name maps to a
/// value, and lower values draw first. "Default" is 0.
class SortingLayers {
 public:
  static void define(const std::string& name, int value);
  /// The value of a name; an unknown name logs a warning once and gives 0.
  static int value(std::string_view name);
};

class Renderer : public Component {
 public:
  Color color = Color::white();  ///< tint, alpha included
  int sortingLayer = 0;          ///< a SortingLayers value
  int sortingOrder = 0;          ///< order within the layer
  BlendMode blend = BlendMode::Alpha;
  StencilMode stencil = StencilMode::None;
  int stencilRef = 0;         ///< 0..255
  int stencilReadMask = 255;  ///< refs are compared under this mask

  void setSortingLayer(std::string_view name) { sortingLayer = SortingLayers::value(name); }

  /// Corners of what is drawn in world space (lower-left, lower-right, upper-right, upper-left).
  virtual void worldQuad(Vec2 out[4]) const = 0;
  /// Axis-aligned world bounds of what is drawn (z: the object's z).
  Bounds bounds() const;

  /// Subclasses that override these call them.
  void onEnable() override;
  void onDisable() override;

  /// Draws into the current camera's target (called by the render service in order).
  virtual void draw(RenderContext& context) = 0;

 protected:
  /// The corners (as worldQuad) of a rectangle of `size` world units whose `pivot` (0..1 from
  /// its lower-left corner) sits at the object's origin.
  void pivotQuad(Vec2 size, Vec2 pivot, Vec2 out[4]) const;

 private:
  friend class RenderService;
  size_t slot_ = size_t(-1);
  uint32_t seq_ = 0;
};

}  // namespace engine
