/*
 * Turns a brick entering the trigger into a sound, a DEDUCT_LIFE notification and the brick's
 * destruction, and destroys other objects as they leave. Both handlers pass over objects already
 * scheduled for destruction.
 */
#include "play/counter_view.hpp"

#include "app/layers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "play/brick.hpp"

namespace game {

void CounterView::onTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  if (object.layer() != kBrickLayer) return;
  Brick* brick = object.getComponent<Brick>();
  // A brick already on its way out must not cost a second life if it is reported again.
  if (!brick || object.destroyScheduled()) return;
  if (auto* body = brick->body.get()) body->setIsKinematic(true);
  PlayFallSound();
  dispatcher().dispatch(DEDUCT_LIFE);
  brick->DestroyBrick();
}

void CounterView::onTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.alive() || object.destroyScheduled()) return;
  if (object.layer() == kBrickLayer) {
    if (Brick* brick = object.getComponent<Brick>(); brick && brick->isDown) return;
  }
  world().destroy(object);
}

void CounterView::PlayFallSound() {
  if (Language::Of(world()).GetCurrent() != "de") {
    if (auto* s = brickFail.get()) s->play();
    return;
  }
  engine::AudioSource* voice = brickFailVoiceSource.get();
  // Bricks that fall while a line is being spoken stay silent rather than cutting it off.
  if (!voice || voice->isPlaying() || brickFailVo.empty()) return;
  engine::log::info("Play Losing Sound");
  const int count = int(brickFailVo.size());
  // Redraws until the clip differs from the last one; with a single clip the count test ends the
  // loop, which could otherwise never finish.
  int index = world().random().range(0, count);
  while (index == lastVoIndex && count > 1) index = world().random().range(0, count);
  lastVoIndex = index;
  voice->setClip(brickFailVo[size_t(index)]);
  voice->play();
}

}  // namespace game
