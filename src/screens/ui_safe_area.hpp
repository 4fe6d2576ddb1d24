// Keeps a full-screen interface panel inside the device's safe area (away from notches and
// round corners): its anchors follow the safe area, checked every frame, changed only when the
// safe area or the orientation changes.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class RectTransform;
}

namespace game {

class UISafeArea : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> panel;
  engine::Rect lastSafeArea{};  ///< pixels, lower-left based
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;

  void awake() override;
  void update() override { Refresh(); }
  void Refresh();

 private:
  void ApplySafeArea(engine::Rect r);
  bool applied_ = false;
};

}  // namespace game
