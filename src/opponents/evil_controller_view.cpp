/*
 * Draws the side, then the villain, and starts the chosen one. The side is stored first, so it is
 * already in the preferences when ShowVillain runs.
 */
#include "opponents/evil_controller_view.hpp"

#include "data/user_state.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"

namespace game {

void EvilControllerView::inject(fw::Injector& in) { userState = in.find<UserState>(); }

void EvilControllerView::ShowEvilcharacter(engine::Vec2 position) {
  RightOrLeftProbability();
  VillainView* chosen = world().random().value() < kWorkerShare ? worker.get() : mrHummer.get();
  if (!chosen) return;
  chosen->gameObject().setActive(true);
  chosen->ShowVillain(position);
}

void EvilControllerView::RightOrLeftProbability() {
  const bool tutorial = userState && userState->isTutorialVillain;
  // While the tutorial is due the && stops early and no random number is used up for the side.
  const bool right = !tutorial && world().random().value() < kRightShare;
  world().prefs().setString("Direction", right ? "Right" : "Left");
}

}  // namespace game
