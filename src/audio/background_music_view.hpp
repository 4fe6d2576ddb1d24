// The background music: the main track on this object's audio source and a "danger" track
// that takes over while the villain is at the tower. The music fades in at every run end,
// return home and restart (in German it dips to 0.2 under the voice lines and rises over
// `duration` seconds), and its pitch rises with the tower.
//
// Scene data: the object carries the music source (looping, playing on awake); `villainSound`
// is the looping danger track, `gameEffects` a source for one-off effects.
//
// Every fade is a volume tween on tween engine B, so the global stop of engine B ends it. A
// source whose fade was stopped short takes up its volume again over 1 s on the next frame, so
// a restart never leaves the music silent whichever listener of the event runs first.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class BackgroundMusicView : public fw::View {
 public:
  bool startWithFirst = false;                    ///< kept for the scene data; the music does not read it
  float minPitch = 1.0f;                          ///< pitch at height 0
  float maxPitch = 1.25f;                         ///< pitch at `pitchMaxScore` and above
  int pitchMaxScore = 200;                        ///< tower height (world units) where the pitch reaches maxPitch
  engine::Ref<engine::AudioSource> villainSound;  ///< the danger track
  engine::Ref<engine::AudioSource> gameEffects;   ///< one-off effects
  bool isOpponentPresent = false;                 ///< the danger track is faded in
  engine::ClipRef current;                        ///< kept for the scene data; not read
  bool soundIsOn = true;                          ///< the music was last faded in (true) or out (false)
  bool backButtonPressed = false;                 ///< kept for the scene data; not read

  /// The music track, found on this object when the view is created.
  engine::AudioSource* audioSource() const { return audioSource_.get(); }

  /// Fades the music in and stops the danger track. German: dips to 0.2 over 0.5 s, then after
  /// 0.5 s rises to 1 over `duration` seconds; other languages fade in from 0 over 1 s.
  void PlaySound(float duration, bool gameStarted);
  /// Sets the pitch of both tracks from the tower height in world units.
  void UpdateScore(int score);
  /// Cross-fades to the danger track over 1 s, once while the opponent is there.
  void OpponentPresent();
  /// Cross-fades back to the music over 1 s.
  void OpponentLoose();

  // For scene wiring (asset event responses).
  void FadeOut();
  void PlayAudioSource();
  void PlayEffect(const engine::ClipRef& clip);
  void StopGameEffect();

  /// The pitch for a tower height, minPitch .. maxPitch.
  float PitchFor(int score) const;

  void update() override;

 protected:
  void onAwake() override;

 private:
  /// Replaces any fade of `source` with one to `volume` over `seconds`.
  void fade(engine::AudioSource* source, float volume, float seconds);
  void resumeStoppedFade(engine::AudioSource* source, float target);
  engine::Routine germanDip(float duration);

  engine::Ref<engine::AudioSource> audioSource_;
  engine::RoutineHandle dip_;
  float musicTarget_ = -1;   // volume the last music fade heads for; negative: none
  float dangerTarget_ = -1;  // the same for the danger track
};

}  // namespace game
