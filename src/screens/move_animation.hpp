// Screen elements that slide along their anchored position (canvas pixels, y down), on tween
// engine A so that the global stop of engine B leaves them running:
//   MoveAnimation       slides x or y to an end value when shown and back to where it was when
//                       it became active when hidden (MoveXY moves nothing)
//   GamePlayBackGround  the in-run score panel: drops into place at shownY with a spring when
//                       shown, and leaves to hiddenY when hidden (0.5 s each)
#pragma once

#include "app/ui_animation.hpp"
#include "engine/scene/component.hpp"

namespace game {

class MoveAnimation : public engine::Component, public IUIAnimation {
 public:
  enum class MoveDirection { moveX = 0, moveY = 1, MoveXY = 2 };

  MoveDirection moveDirection = MoveDirection::moveX;
  float xEndValue = 0;   ///< pixels
  float yEndValue = 0;   ///< pixels
  float time = 0.5f;     ///< seconds
  float initXValue = 0;  ///< recorded on every activation
  float initYValue = 0;

  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override;
  void onDisable() override { OnHideAnimation(); }

 private:
  void slide(float x, float y);
};

class GamePlayBackGround : public engine::Component, public IUIAnimation {
 public:
  static constexpr float kShownY = 23;    ///< pixels
  static constexpr float kHiddenY = 320;  ///< pixels
  static constexpr float kSeconds = 0.5f;
  float shownY = kShownY;    ///< pixels; the scene sets its own canvas's values
  float hiddenY = kHiddenY;  ///< pixels

  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }
};

}  // namespace game
