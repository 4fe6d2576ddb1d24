// A clickable element: pressed by the pointer on its object's rectangle (or a child's), it
// raises its click handlers when released over it. Graphics on the button's object show the
// state tint (pressed, not interactable).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  /// The keyboard and pad focus visits it (see ui_focus.hpp); off for a button that has a key
  /// of its own in play, so that the keys stay the game's there.
  bool focusable = true;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  /// Adds a click handler; the id removes it again.
  int addOnClick(std::function<void()> handler);
  void removeOnClick(int id);
  void clearOnClick() { handlers_.clear(); }
  /// Raises the click handlers, as a click does (nothing when not interactable).
  void click();
  bool pressed() const { return pressed_; }

 private:
  friend class UiEventSystem;
  std::vector<std::pair<int, std::function<void()>>> handlers_;
  int nextId_ = 1;
  bool pressed_ = false;
};

}  // namespace engine
