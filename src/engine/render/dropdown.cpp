/*
 * Keeps the chosen index inside the option list and the caption in step with it; every change goes
 * through setValueWithoutNotify, and the callers differ in when they report.
 */
#include "engine/render/dropdown.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/text/label.hpp"

namespace engine {

int Dropdown::clamp(int value) const {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(value, 0, int(options.size()) - 1);
}

void Dropdown::setValueWithoutNotify(int value) {
  value_ = clamp(value);
  refreshCaption();
}

void Dropdown::setValue(int value) {
  const int before = value_;
  setValueWithoutNotify(value);
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Dropdown::Select(int value) {
  setValueWithoutNotify(value);
  Hide();
  if (onValueChanged) onValueChanged(value_);
}

void Dropdown::Show() {
  if (list) list->setActive(true);
}

void Dropdown::Hide() {
  if (list) list->setActive(false);
}

bool Dropdown::expanded() const { return list && list->activeSelf(); }

void Dropdown::start() { refreshCaption(); }

void Dropdown::refreshCaption() {
  // The options may have shrunk since value_ was clamped; the old caption then stays.
  if (captionText && size_t(value_) < options.size()) captionText->text = options[size_t(value_)];
}

}  // namespace engine
