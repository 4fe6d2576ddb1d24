/*
 * Waits WaitingTime seconds in a routine, then lets one random value pick the flyer: 0.1 switches
 * on LinerAnimation, 0.8 switches on PathAnimation, and an unset reference switches on nothing.
 */
#include "play/decoration_view.hpp"

#include "engine/scene/world.hpp"

namespace game {

void DecorationView::StartDecoration() { startRoutine(startAfterWait()); }

void DecorationView::HideDecoration() {
  for (engine::Transform* child : transform().children()) child->gameObject().setActive(false);
}

engine::Routine DecorationView::startAfterWait() {
  co_await engine::WaitSeconds{WaitingTime};
  const float r = world().random().value();
  engine::GameObject* flyer = r < kLinerShare ? LinerAnimation.get() : PathAnimation.get();
  if (flyer) flyer->setActive(true);
}

}  // namespace game
