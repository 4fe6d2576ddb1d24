// The logo intro of "02_Intro": the first logo fades in and out, the second logo animates with
// a cheer and, 8.4 s later, a mascot sound; meanwhile "05_Game" loads in the background and is
// shown when the logos end or are skipped. PartnerIntroView is the same idea for
// "03_PartnerIntro", which nothing in the game opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/routine.hpp"
#include "framework/mediator.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class UiGraphic;
}  // namespace engine

namespace game {

class IntroView : public fw::View {
 public:
  std::shared_ptr<engine::AsyncLoad> startMenuLoading;
  engine::Ref<engine::UiGraphic> logoVelmora;  ///< faded in and out
  engine::Ref<engine::GameObject> logoMarrowby;
  engine::Ref<engine::AudioSource> yeah;
  std::vector<engine::Ref<engine::AudioSource>> mascotSounds;
  engine::RoutineHandle introAnimation;

  void start() override;
  /// The skip button.
  void OnSkipClick();

 private:
  engine::Routine IntroAnimation();
  void FadeLogo(float from, float to, float seconds);
  void HandOver();
  engine::Routine UnloadWhenShown();
  bool handingOver_ = false;
};

class IntroMediator : public fw::Mediator<IntroView> {
 public:
  /// Asks for the profile (the start-up chain) as soon as the intro is up.
  void onRegister() override;
};

class PartnerIntroView : public fw::View {
 public:
  std::shared_ptr<engine::AsyncLoad> gameIntroLoading;

  void start() override;
  void OnSkipClick();

 private:
  engine::Routine WaitThenHandOver();
  engine::Routine HandOver();
  bool handingOver_ = false;
};

}  // namespace game
