/*
 * Drives the gauge, button and tint, and decides when a press counts. Pad and single switch both
 * go through the button's click, and so through OnButtonPressed, which holds the final checks. Two
 * fills matter: the reported one makes the button interactable, while the displayed one, trailing
 * by the animation, must reach 1 before the baby game starts.
 */
#include "play/hero_meter_view.hpp"

#include "data/user_state.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "play/brick_actions.hpp"

namespace game {

// The listener holds a Ref, not a bare pointer, so a click after the view is gone does nothing;
// clickId_ lets onDestroy take it off again.
void HeroMeterView::onAwake() {
  if (engine::Button* b = button.get())
    clickId_ = b->addOnClick([self = engine::Ref<HeroMeterView>(this)] {
      if (self) self->OnButtonPressed();
    });
}

void HeroMeterView::onDestroy() {
  if (engine::Button* b = button.get(); b && clickId_) b->removeOnClick(clickId_);
}

// The focus leaves this button alone in play (the pad's A drops the brick there): X or Y calls
// the baby, while the button could be pressed and the game is not paused.
void HeroMeterView::update() {
  const auto* input = world().findService<engine::Input>();
  if (!input || !(input->padButtonDown(engine::PadButton::X) || input->padButtonDown(engine::PadButton::Y))) return;
  engine::Button* b = button.get();
  // Opponent and displayed fill are not tested here; OnButtonPressed does that.
  if (!b || !b->interactable || !b->isActiveAndEnabled() || world().clock().timeScale == 0) return;
  b->click();
}

void HeroMeterView::start() {
  // In the villain tutorial the meter stays hidden until ShowContainer. With userState still null,
  // nothing is hidden.
  if (userState && userState->isTutorialVillain)
    if (engine::GameObject* c = container.get()) c->setActive(false);
}

void HeroMeterView::onEnable() {
  Reset();
  // The single switch presses this button in its turn, as a finger would.
  BrickActions& actions = BrickActions::Of(world());
  engine::Ref<HeroMeterView> self(this);
  actions.canCallBaby = [self] { return self && self->CanCallBaby(); };
  actions.callBaby = [self] {
    if (!self) return;
    if (engine::Button* b = self->button.get()) b->click();
  };
}

void HeroMeterView::onDisable() {
  // Without this the switch's scan would go on asking a disabled meter.
  BrickActions& actions = BrickActions::Of(world());
  actions.canCallBaby = nullptr;
  actions.callBaby = nullptr;
  Reset();
}

// Includes the checks of OnButtonPressed, so the scan doesn't offer a press that would start
// nothing.
bool HeroMeterView::CanCallBaby() const {
  const engine::Button* b = button.get();
  return b && b->interactable && b->isActiveAndEnabled() && _isOpponentPresent && DisplayedFill() >= 1 && babyGame;
}

void HeroMeterView::Reset() {
  _isOpponentPresent = false;
  SetInteractable(false);
  // The gauge drops before RESET is sent, because the mediator's answer calls UpdateGauge, which
  // reads the displayed fill for the full sound.
  SetGauge(0);
  dispatcher().dispatch(RESET);  // the mediator starts the current level
  HideTutorialHand();
  Tint(IDLE_TINT);
}

void HeroMeterView::Tint(const char* hex) {
  if (engine::UiImage* c = Circle.get()) c->color = engine::Color::fromHex(hex).value_or(engine::Color::white());
}

void HeroMeterView::SetGauge(float fill) {
  engine::UiImage* gauge = frame.get();
  if (!gauge) return;
  // A fill animation still running would overwrite the new value on its next step.
  world().service<engine::TweensB>().kill(*gauge);
  gauge->fillAmount = fill;
}

float HeroMeterView::DisplayedFill() const {
  const engine::UiImage* gauge = frame.get();
  return gauge ? gauge->fillAmount : 0.0f;
}

void HeroMeterView::SetInteractable(bool interactable) {
  if (engine::Button* b = button.get()) b->interactable = interactable;
}

bool HeroMeterView::Interactable() const {
  const engine::Button* b = button.get();
  return b && b->interactable;
}

void HeroMeterView::UpdateGauge(float fill) {
  if (engine::UiImage* gauge = frame.get()) {
    engine::Ref<engine::UiImage> ref(gauge);
    world().service<engine::TweensB>().to<float>(
        *gauge, [ref] { return ref ? ref->fillAmount : 0.0f; },
        [ref](float v) {
          if (ref) ref->fillAmount = v;
        },
        fill, FILL_SECONDS);
  }
  const bool full = fill >= 1;
  // The button follows the target, not the animation: going from 0.8 to 1 makes it interactable at
  // once, while OnButtonPressed still starts no game until the displayed fill gets there.
  SetInteractable(full);
  if (full) Tint(FULL_TINT);
  // The shown fill lags the animation, so the sound comes with the first report after filling.
  if (!soundWasPlayed && DisplayedFill() >= 1) {
    if (engine::AudioSource* sound = powerBarFullSound.get()) sound->play();
    soundWasPlayed = true;
  }
}

void HeroMeterView::SetOpponentPresent() {
  _isOpponentPresent = true;
  if (Interactable() && userState && userState->isTutorialRhinoButton)
    if (engine::GameObject* hand = tutorialHand.get()) hand->setActive(true);
}

void HeroMeterView::ShowContainer() {
  if (engine::GameObject* c = container.get(); c && !c->activeSelf()) c->setActive(true);
}

void HeroMeterView::HideTutorialHand() {
  if (engine::GameObject* hand = tutorialHand.get()) hand->setActive(false);
}

void HeroMeterView::OnButtonPressed() {
  // A click ends the tutorial hint even when the checks below turn it away.
  if (userState && userState->isTutorialRhinoButton) {
    HideTutorialHand();
    dispatcher().dispatch(TUTORIAL_BUTTON_CLICKED);
  }
  if (!_isOpponentPresent || DisplayedFill() < 1 || !babyGame) return;
  // Cleared before the dispatch, so a second click needs a new opponent, and the mediator's
  // StartLevel has the last word on interactable.
  _isOpponentPresent = false;
  soundWasPlayed = false;
  SetInteractable(false);
  dispatcher().dispatch(BABY_BUTTON);
  Tint(IDLE_TINT);
}

}  // namespace game
