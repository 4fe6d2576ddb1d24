/*
 * Slides two menu buttons along x between a shown and a hidden position, one of them with sound.
 * Both go through one helper on tween engine B, and enabling or disabling the component triggers
 * the same show and hide methods.
 */
#include "screens/more_apps_buttons.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

namespace {

// Any earlier tween on the transform is killed first, so a hide during the show's 0.3 s delay also
// cancels the slide still waiting. Without the tween service the element jumps straight to x,
// ignoring delay and duration.
void slideX(engine::Component& c, float x, float delay, float duration, engine::Ease ease) {
  auto* tweens = c.world().findService<engine::TweensB>();
  if (!tweens) {
    engine::Vec3 p = c.transform().localPosition();
    c.transform().setLocalPosition({x, p.y, p.z});
    return;
  }
  tweens->kill(c.transform());
  tweens->moveLocalX(c.transform(), x, duration).setDelay(delay).setEase(ease);
}

}  // namespace

void MoreApps::play(const engine::ClipRef& clip) {
  engine::AudioSource* source = _audioSource ? _audioSource : gameObject().getComponent<engine::AudioSource>();
  if (!source || !clip) return;
  source->setClip(clip);
  source->play();
}

void MoreApps::OnShowAnimation() {
  play(inAudio);
  slideX(*this, kShownX, 0.3f, 0.3f, engine::Ease::OutQuad);
}

void MoreApps::OnHideAnimation() {
  play(outAudio);
  slideX(*this, kHiddenX, 0, 0.2f, engine::Ease::InQuad);
}

void MoreFriends::OnShowAnimation() { slideX(*this, kShownX, 0.3f, 0.3f, engine::Ease::OutQuad); }

void MoreFriends::OnHideAnimation() { slideX(*this, kHiddenX, 0, 0.2f, engine::Ease::InQuad); }

}  // namespace game
