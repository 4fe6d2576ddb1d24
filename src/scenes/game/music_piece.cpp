// The background music of the start menu and the tower play: the main track, whose pitch rises
// with the tower, and the danger track that takes over while the villain is at the tower. The
// main track's playlist starts it on the first frame; with the one shipped track it loops
// seamlessly on its source (a playlist of several tracks would play each once, without loop).
#include "audio/background_music_view.hpp"
#include "audio/random_sound.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/sound_sources.hpp"

namespace scenes {

namespace {
constexpr const char* kMainTrack = "sounds/music_main";
constexpr const char* kDangerTrack = "sounds/music_danger";
constexpr float kMinPitch = 1.0f;   // at height 0
constexpr float kMaxPitch = 1.25f;  // from a tower of `pitchMaxScore` units up
}  // namespace

void buildMusic(GameScene& s) {
  engine::GameObject& object = s.world.createObject("BackgroundMusic", s.root);
  sound(object, kMainTrack, 1, /*loop=*/true).setGroup(engine::SoundGroup::Music);
  auto& playlist = object.addComponent<game::RandomSound>();
  if (auto* audio = s.world.findService<engine::Audio>()) playlist.backgroundSounds = {audio->clip(kMainTrack)};
  playlist.startWithFirst = true;

  auto& view = object.addComponent<game::BackgroundMusicView>();
  view.minPitch = kMinPitch;
  view.maxPitch = kMaxPitch;
  auto& danger = soundObject(object, "DangerMusic", kDangerTrack, 0, /*loop=*/true);
  danger.setGroup(engine::SoundGroup::Music);
  view.villainSound = &danger;
  view.gameEffects = &s.world.createObject("GameEffects", &object).addComponent<engine::AudioSource>();
}

}  // namespace scenes
