/*
 * Plays a clip at once whether or not the given player is busy. An idle player is used directly
 * and keeps the new clip and group; a busy one is left alone while a temporary object plays the
 * clip and removes itself.
 */
#include "opponents/one_shot.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {

/// Removes its object once its sound player has fallen silent.
class DestroyWhenSilent : public engine::Component {
 public:
  void update() override {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source || !source->isPlaying()) world().destroy(gameObject());
  }
};

}  // namespace

void PlayOneShot(engine::AudioSource* source, const engine::ClipRef& clip, engine::SoundGroup group) {
  if (!source || !clip) return;
  if (!source->isPlaying()) {
    source->setGroup(group);
    source->setClip(clip);
    source->play();
    return;
  }
  engine::GameObject& shot = source->world().createObject("OneShot", &source->gameObject());
  auto& extra = shot.addComponent<engine::AudioSource>();
  extra.setVolume(source->volume());
  extra.setPitch(source->pitch());
  extra.setGroup(group);
  extra.setClip(clip);
  extra.play();
  // Added after play(), so that its update does not find a silent player and remove the object too
  // early.
  shot.addComponent<DestroyWhenSilent>();
}

}  // namespace game
