/*
 * Opens the gate for the grown-ups' button and leaves only on a right answer; presses are ignored
 * once the exit is under way, and an answer that comes after the screen is gone is dropped.
 */
#include "screens/goodbye_screen.hpp"

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void GoodbyeScreen::OnGrownUpsClick() {
  if (exit_.leaving()) return;
  engine::Ref<GoodbyeScreen> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self](bool allowed) {
    if (!self || !allowed) return;
    self->exit_.Leave(*self, self->clickSound.get(),
                      {.load = SceneNames::ParentsCorner, .unload = SceneNames::Goodbye});
  });
}

}  // namespace game
