/*
 * Places one cheering child relative to the camera's view each time it is enabled, then starts its
 * rise, its animation loop and its sound side by side. The place and scale stored in awake are the
 * base for each enable, so repeated openings don't add up.
 */
#include "rewards/game_over_characters.hpp"

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/random/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"

namespace game {

void GameOverCharacters::awake() {
  homePosition_ = transform().localPosition();
  homeScale_ = transform().localScale();
}

void GameOverCharacters::onEnable() {
  engine::Transform& t = transform();
  if (engine::Camera* cam = engine::Camera::main(world())) {
    const engine::Rect view = cam->worldView();  // an orthographic view: the same at every depth
    // With an orthographicSize of 26, k is 2: the child is twice its home scale and rises from 40
    // to 16 units below the view.
    const float k = cam->orthographicSize / kRestHalfHeight;
    t.setLocalScale(homeScale_ * k);
    const float bottom = view.y;
    t.setPosition({view.center().x + homePosition_.x * k, bottom - kStartBelow * k, t.position().z});
    engine::TweensA& tweens = world().service<engine::TweensA>();
    tweens.kill(t);
    tweens.moveY(t, bottom - kEndBelow * k, kRiseSeconds);
  }
  _canAnimate = true;
  startRoutine(Cheer());
  SetVolume();
}

engine::Routine GameOverCharacters::Cheer() {
  while (_canAnimate) {
    const float wait = animator ? animator->currentStateLength() : 1.0f;
    // A length of zero or less becomes one second, so the loop can't spin without waiting.
    co_await engine::WaitSeconds{wait > 0 ? wait : 1.0f};
    const int n = world().random().rangeInclusive(1, 3);
    if (engine::Animator* a = animator.get())
      for (int i = 1; i <= 3; ++i) a->setBool("win" + std::to_string(i), i == n);
  }
}

void GameOverCharacters::SetVolume() {
  engine::AudioSource* sound = audioSource.get();
  if (!sound) return;
  engine::TweensB& tweens = world().service<engine::TweensB>();
  // Stops an earlier swell, which would keep overwriting the volume set below.
  tweens.kill(*sound);
  if (Language::Of(world()).GetCurrent() != "de") {
    sound->setVolume(1);
  } else {
    sound->setVolume(kGermanStartVolume);
    engine::Ref<engine::AudioSource> ref(sound);
    tweens.value(*sound, kGermanStartVolume, 1.0f, kGermanSwellSeconds, [ref](float v) {
      if (ref) ref->setVolume(v);
    });
  }
  sound->play();
}

}  // namespace game
