/*
 * Show arms the hold button and opens the panel; a completed hold closes the panel and opens the
 * gate, and onConfirmed runs only if the gate allows it.
 */
#include "screens/reset_confirmation.hpp"

#include "app/back_key.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "screens/hold_to_confirm.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void ResetConfirmation::Show() {
  if (IsShown()) return;
  if (hold) {
    engine::Ref<ResetConfirmation> self(this);
    hold->onHeld = [self] {
      if (self) self->held();
    };
  }
  setActive(panel, true);
}

void ResetConfirmation::Hide() { setActive(panel, false); }

bool ResetConfirmation::IsShown() const { return panel && panel->activeInHierarchy(); }

bool ResetConfirmation::TakesBackKey() const { return IsShown() || (backKeyHeld_ && BackKey::IsDown(world())); }

void ResetConfirmation::update() {
  // The release is noticed before a new press is looked for. Until then TakesBackKey stays true,
  // so the press that closed the panel cannot also leave the screen beneath.
  if (backKeyHeld_ && !BackKey::IsDown(world())) backKeyHeld_ = false;
  if (IsShown() && !backKeyHeld_ && BackKey::IsDown(world())) {
    backKeyHeld_ = true;
    Hide();
  }
}

void ResetConfirmation::held() {
  engine::log::info("reset held");
  Hide();
  engine::Ref<ResetConfirmation> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self](bool allowed) {
    if (self && allowed && self->onConfirmed) self->onConfirmed();
  });
}

}  // namespace game
