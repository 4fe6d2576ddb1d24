// The start menu's two side buttons slide in from the screen edges and out again:
//   MoreApps     the more-apps button on the left edge (with a whoosh in and out)
//   MoreFriends  the cross-promotion button on the right edge
// Positions are the x of the element's anchored position on the canvas, in pixels.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "app/ui_animation.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class MoreApps : public engine::Component, public IUIAnimation {
 public:
  static constexpr float kShownX = 193;    ///< pixels
  static constexpr float kHiddenX = -243;  ///< pixels, beyond the left edge

  engine::ClipRef inAudio;
  engine::ClipRef outAudio;
  engine::AudioSource* _audioSource = nullptr;  ///< null: the one on this object

  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }

 private:
  void play(const engine::ClipRef& clip);
};

class MoreFriends : public engine::Component, public IUIAnimation {
 public:
  static constexpr float kShownX = -205;  ///< pixels
  static constexpr float kHiddenX = 265;  ///< pixels, beyond the right edge

  void OnShowAnimation() override;
  void OnHideAnimation() override;
  void onEnable() override { OnShowAnimation(); }
  void onDisable() override { OnHideAnimation(); }
};

}  // namespace game
