// A slow red pulse on a button image while it is shown: red over 1 s, white over 1 s, again and
// again; in calm mode a steady pink instead. Hidden, it ends its pulse and leaves the image white.
//
// It stops only its own pulse (tween engine B), not every tween of the game: the image hides
// while the run goes on (the villain escapes, the run ends), and a stop of everything then would
// cut the camera's game-over zoom short and with it the way to the game-over screen.
#pragma once

#include "engine/core/object.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class TriggerBabyButton : public engine::Component {
 public:
  static constexpr float kPulseSeconds = 1;  ///< each way
  static constexpr engine::Color kRed{1, 0, 0, 1};

  engine::Ref<engine::UiImage> image;
  bool _canAnimate = false;

  void onEnable() override;
  void onDisable() override;

 private:
  engine::TweenHandle pulse_;
};

}  // namespace game
