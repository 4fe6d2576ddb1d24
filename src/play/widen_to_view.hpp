// Keeps a wide backdrop (a sprite or a filled shape) as wide as the main camera's view: while
// the view is narrower than the backdrop as built, it stays as built; when the camera zooms out
// past it, the backdrop widens to the view and its middle follows the view's, so no edge shows.
// Only the width changes: a vertical gradient reads the same at any width.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class WidenToView : public engine::Component {
 public:
  /// Room beyond each side of the view, as a part of its width: the camera's zoom moves after
  /// this component's update, so the frame drawn may be a little wider than the one measured.
  float margin = 0.15f;

  void start() override;
  void update() override;

 private:
  float width() const;
  void setWidth(float width);

  bool recorded_ = false;
  bool widened_ = false;
  float builtWidth_ = 0;
  engine::Vec3 builtPosition_;
};

}  // namespace game
