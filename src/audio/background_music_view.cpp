#include "audio/background_music_view.hpp"

#include <algorithm>
#include <cmath>

#include "audio/voice_line.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"

namespace game {

namespace {
constexpr float kFade = 1;           // seconds of every plain fade
constexpr float kFirstRise = 22;     // seconds of the German rise when the music first starts
constexpr float kDipVolume = 0.2f;   // German: the music's volume under the voice lines
constexpr float kDipSeconds = 0.5f;  // seconds to dip, and to hold before rising
constexpr float kReached = 1e-3f;    // a volume this close to its target has arrived
}  // namespace

void BackgroundMusicView::onAwake() {
  audioSource_ = gameObject().getComponent<engine::AudioSource>();
  if (!audioSource_) engine::log::warning("the background music on " + gameObject().name() + " has no audio source");
  PlaySound(VoiceLine::Speaks(Language::Of(world())) ? kFirstRise : kFade, false);
  UpdateScore(0);
}

void BackgroundMusicView::PlaySound(float duration, bool /*gameStarted*/) {
  soundIsOn = true;
  isOpponentPresent = false;
  stopRoutine(dip_);
  if (!VoiceLine::Speaks(Language::Of(world()))) {
    // The duration is for the German rise; everywhere else the music comes in over 1 s.
    if (audioSource_) audioSource_->setVolume(0);
    fade(audioSource_.get(), 1, kFade);
  } else {
    dip_ = startRoutine(germanDip(duration));
  }
  if (engine::AudioSource* danger = villainSound.get(); danger && danger->isPlaying()) {
    if (auto* tweens = world().findService<engine::TweensB>()) tweens->kill(*danger);
    dangerTarget_ = -1;
    danger->stop();
  }
}

engine::Routine BackgroundMusicView::germanDip(float duration) {
  fade(audioSource_.get(), kDipVolume, kDipSeconds);
  co_await engine::WaitSeconds{kDipSeconds};
  fade(audioSource_.get(), 1, duration);
}

float BackgroundMusicView::PitchFor(int score) const {
  // A table without a ceiling height puts the pitch at its top rather than dividing by 0.
  const float share = pitchMaxScore > 0 ? float(score) / float(pitchMaxScore) : 1.0f;
  return minPitch + std::clamp(share, 0.0f, 1.0f) * (maxPitch - minPitch);
}

void BackgroundMusicView::UpdateScore(int score) {
  const float pitch = PitchFor(score);
  if (audioSource_) audioSource_->setPitch(pitch);
  if (villainSound) villainSound->setPitch(pitch);
}

void BackgroundMusicView::OpponentPresent() {
  if (isOpponentPresent) return;
  isOpponentPresent = true;
  if (engine::AudioSource* danger = villainSound.get(); danger && !danger->isPlaying()) danger->play();
  fade(villainSound.get(), 1, kFade);
  stopRoutine(dip_);  // a rise still to come would bring the music back over the danger track
  fade(audioSource_.get(), 0, kFade);
}

void BackgroundMusicView::OpponentLoose() {
  isOpponentPresent = false;
  fade(villainSound.get(), 0, kFade);
  stopRoutine(dip_);
  fade(audioSource_.get(), 1, kFade);
}

void BackgroundMusicView::FadeOut() {
  soundIsOn = false;
  stopRoutine(dip_);
  fade(audioSource_.get(), 0, kFade);
  fade(villainSound.get(), 0, kFade);
}

void BackgroundMusicView::PlayAudioSource() {
  stopRoutine(dip_);
  fade(audioSource_.get(), 1, kFade);
}

void BackgroundMusicView::PlayEffect(const engine::ClipRef& clip) {
  if (!gameEffects) return;
  gameEffects->setClip(clip);
  gameEffects->play();
}

void BackgroundMusicView::StopGameEffect() {
  if (gameEffects) gameEffects->stop();
}

void BackgroundMusicView::fade(engine::AudioSource* source, float volume, float seconds) {
  if (!source) return;
  (source == audioSource_.get() ? musicTarget_ : dangerTarget_) = volume;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) {
    source->setVolume(volume);
    return;
  }
  tweens->kill(*source);  // the newest fade decides; two would fight over the volume
  tweens->to<float>(
      *source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); }, volume, seconds);
}

void BackgroundMusicView::resumeStoppedFade(engine::AudioSource* source, float target) {
  if (!source || target < 0) return;
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens || tweens->isTweening(*source)) return;
  if (source == audioSource_.get() && dip_.running()) return;  // holding at the dip
  if (std::fabs(source->volume() - target) <= kReached) {
    (source == audioSource_.get() ? musicTarget_ : dangerTarget_) = -1;
    return;
  }
  fade(source, target, kFade);
}

void BackgroundMusicView::update() {
  resumeStoppedFade(audioSource_.get(), musicTarget_);
  resumeStoppedFade(villainSound.get(), dangerTarget_);
}

}  // namespace game
