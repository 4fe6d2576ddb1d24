/*
 * Plays the logo intros while the next scene loads in the background, held back from activation.
 * The end of the animation and the skip button both lead to a hand-over, which allows activation,
 * waits for the load to count as shown and then unloads the intro scene. IntroView runs a timed
 * logo sequence; PartnerIntroView only waits 11 seconds.
 */
#include "screens/intro_view.hpp"

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/device_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {
namespace {
constexpr float kShownProgress = 0.98f;  // the background load counts as shown from here
}

void IntroView::start() {
  // A day whose play time has reached its limit starts at the goodbye, not at the menu.
  startMenuLoading = world().scenes().loadAsync(DeviceSettings::TimeLimitReachedToday(world()) ? SceneNames::Goodbye
                                                                                               : SceneNames::Game);
  // Without this the loaded scene could take over before the logos have ended.
  startMenuLoading->allowSceneActivation = false;
  introAnimation = startRoutine(IntroAnimation());
}

void IntroView::FadeLogo(float from, float to, float seconds) {
  if (!logoVelmora) return;
  engine::Ref<engine::UiGraphic> logo = logoVelmora;
  world()
      .service<engine::TweensB>()
      .value(*logo, from, to, seconds,
             [logo](float a) {
               if (logo) logo->color.a = a;
             })
      .setEase(engine::Ease::Linear);
}

// The first logo takes 2 s (0.5 in, 1 held, 0.5 out) and the second stage 11 s, so an intro that
// is not skipped hands over after about 13 s.
engine::Routine IntroView::IntroAnimation() {
  if (logoVelmora) {
    logoVelmora->gameObject().setActive(true);
    logoVelmora->color.a = 0;
  }
  if (logoMarrowby) logoMarrowby->setActive(false);
  FadeLogo(0, 1, 0.5f);
  co_await engine::WaitSeconds{0.5};
  co_await engine::WaitSeconds{1};
  FadeLogo(1, 0, 0.5f);
  co_await engine::WaitSeconds{0.5};

  if (logoMarrowby) logoMarrowby->setActive(true);
  if (yeah) yeah->play();
  // An empty list has no index to draw, so the mascot is left out.
  if (!mascotSounds.empty()) {
    const int pick = world().random().range(0, int(mascotSounds.size()));
    if (auto& mascot = mascotSounds[size_t(pick)]) mascot->playDelayed(8.4f);
  }
  // This wait has to stay longer than the mascot's 8.4 s delay, or the hand-over would begin
  // before the sound does.
  co_await engine::WaitSeconds{11};
  // The routine is about to end by itself; with the handle cleared, a late skip does not try to
  // stop it.
  introAnimation = {};
  HandOver();
}

void IntroView::OnSkipClick() {
  if (introAnimation) {
    // A sequence left running would go on to start the second logo and its sounds after the skip.
    stopRoutine(introAnimation);
    introAnimation = {};
  }
  HandOver();
}

void IntroView::HandOver() {
  // The routine's end and repeated skips can all arrive here; the flag lets only the first
  // through, so one unload routine is started.
  if (handingOver_ || !startMenuLoading) return;
  handingOver_ = true;
  startMenuLoading->allowSceneActivation = true;
  startRoutine(UnloadWhenShown());
}

// Checks once a frame and unloads the intro only when the load has reached kShownProgress, so the
// logos stay until the next scene can take their place.
engine::Routine IntroView::UnloadWhenShown() {
  while (startMenuLoading->progress() < kShownProgress) co_await engine::EndOfFrame{};
  world().scenes().unload(SceneNames::Intro);
}

void IntroMediator::onRegister() { dispatch(EventTypes::INIT_USER); }

void PartnerIntroView::start() {
  gameIntroLoading = world().scenes().loadAsync(SceneNames::StartMenu);
  gameIntroLoading->allowSceneActivation = false;
  startRoutine(WaitThenHandOver());
}

engine::Routine PartnerIntroView::WaitThenHandOver() {
  co_await engine::WaitSeconds{11};
  startRoutine(HandOver());
}

void PartnerIntroView::OnSkipClick() {
  stopAllRoutines();
  startRoutine(HandOver());
}

engine::Routine PartnerIntroView::HandOver() {
  if (handingOver_) co_return;
  handingOver_ = true;
  gameIntroLoading->allowSceneActivation = true;
  while (gameIntroLoading->progress() < kShownProgress) co_await engine::EndOfFrame{};
  world().scenes().unload(SceneNames::PartnerIntro);
}

}  // namespace game
