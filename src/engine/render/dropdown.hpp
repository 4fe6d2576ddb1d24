// A dropdown: a button that shows the chosen option and, when pressed, opens a list of every
// option (the `list` object, built by the scene with one button per option that calls Select).
// Picking an option closes the list and reports the new value; setting the value from code with
// setValueWithoutNotify reports nothing (showing a stored choice is not a pick).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class GameObject;
class Label;

class Dropdown : public Component {
 public:
  std::vector<std::string> options;  ///< captions, in value order
  Ref<Label> captionText;            ///< shows the chosen option
  Ref<GameObject> list;              ///< shown while the dropdown is open
  std::function<void(int value)> onValueChanged;

  /// The chosen option, 0 .. options.size() - 1 (0 when there are none).
  int value() const { return value_; }
  /// Chooses an option (clamped into range) and reports it when it changed.
  void setValue(int value);
  /// Chooses an option (clamped into range) without reporting it.
  void setValueWithoutNotify(int value);
  /// A pick in the list: chooses, closes the list and reports the value even when unchanged.
  void Select(int value);

  void Show();
  void Hide();
  void Toggle() { expanded() ? Hide() : Show(); }
  bool expanded() const;

  void start() override;

 private:
  int clamp(int value) const;
  void refreshCaption();
  int value_ = 0;
};

}  // namespace engine
