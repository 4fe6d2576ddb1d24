/*
 * Turns raw pointer input into presses and clicks on canvas elements. A Down finds the topmost
 * target, climbs to its handler and remembers the pair of pointer id and handler; later phases
 * look the press up by that id. Hit tests read the target list left by the last canvas walk, so a
 * fresh walk comes before each lookup except through `topmostLaidOut`.
 */
#include "engine/render/ui_event_system.hpp"

#include <algorithm>

#include "engine/render/button.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

GameObject& UiEventSystem::handlerOf(GameObject& hit) {
  for (GameObject* o = &hit; o; o = o->parent())
    if (o->getComponent<Button>()) return *o;
  return hit;
}

Vec2 UiEventSystem::Target::centre() const {
  // `min` and `max` are in element space, so the middle is taken there and mapped back, which
  // holds for turned elements too.
  const Affine2 toElement{inv[0], inv[1], inv[2], inv[3], inv[4], inv[5]};
  return toElement.inverse().apply((min + max) * 0.5f);
}

bool UiEventSystem::Target::contains(Vec2 p) const {
  const Vec2 local{inv[0] * p.x + inv[2] * p.y + inv[4], inv[1] * p.x + inv[3] * p.y + inv[5]};
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

const UiEventSystem::Target* UiEventSystem::topmost(Vec2 p) {
  service_.walkCanvases(false);
  return topmostLaidOut(p);
}

const UiEventSystem::Target* UiEventSystem::topmostLaidOut(Vec2 p) const {
  // Later targets lie over earlier ones, hence the backward search. The result points into
  // `targets_` and lasts only until that list changes.
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
    if (it->contains(p)) return &*it;
  return nullptr;
}

GameObject* UiEventSystem::hit(Vec2 canvasPos) {
  const Target* t = topmost(canvasPos);
  return t ? t->object : nullptr;
}

void UiEventSystem::deliver(GameObject& handler, PointerDelivery kind, Vec2 pos, int pointerId) {
  if (!deliver_) return;
  // Copy the pointers first: a handler may add components.
  std::vector<Component*> components;
  for (const auto& c : handler.components()) components.push_back(c.get());
  Ref<GameObject> alive(handler);
  for (Component* c : components) {
    // An earlier callback may have destroyed the object, leaving the raw pointers dangling.
    if (!alive) return;
    if (c->alive() && c->isActiveAndEnabled()) deliver_(*c, kind, pos, pointerId);
  }
}

bool UiEventSystem::pointer(Vec2 pos, PointerPhase phase, int pointerId) {
  auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
  switch (phase) {
    case PointerPhase::Down: {
      if (press != presses_.end()) presses_.erase(press);
      const Target* t = topmost(pos);
      if (!t) return false;
      GameObject& handler = handlerOf(*t->object);
      Button* button = handler.getComponent<Button>();
      const bool canPress = t->interactable && (!button || button->interactable);
      if (button && canPress) button->pressed_ = true;
      // Recorded even for a disabled button, so the interface keeps this pointer until release;
      // `pressed_` stays false and the Up then ends silently.
      presses_.push_back({pointerId, Ref<GameObject>(handler)});
      if (canPress || !button) deliver(handler, PointerDelivery::Down, pos, pointerId);
      return true;
    }
    case PointerPhase::Move: return press != presses_.end();
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
      if (press == presses_.end()) return false;
      Ref<GameObject> handlerRef = press->handler;
      // Erased before any callback runs, since a handler may call back into `pointer` and change
      // `presses_`.
      presses_.erase(press);
      GameObject* handler = handlerRef.get();
      if (!handler) return true;
      Button* button = handler->getComponent<Button>();
      Ref<Button> buttonRef(button);
      const bool wasPressed = !button || button->pressed_;
      if (button) button->pressed_ = false;
      if (!wasPressed) return true;
      deliver(*handler, PointerDelivery::Up, pos, pointerId);
      if (phase == PointerPhase::Cancel || !handlerRef) return true;
      // Looked up afresh because the Up handlers may have changed the layout. Handlers are
      // compared, not elements: pressing a button's label and releasing on its icon still clicks.
      const Target* t = topmost(pos);
      if (!t || &handlerOf(*t->object) != handler || !t->interactable) return true;
      deliver(*handler, PointerDelivery::Click, pos, pointerId);
      if (buttonRef) buttonRef->click();
      return true;
    }
  }
  return false;
}

}  // namespace engine
