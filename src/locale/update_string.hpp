// Sets a two-line text on a label with its first line centred over the second: when
// `onValueChanged` is raised with "ab\ncdef", the label reads "   ab   \ncdef" (the first line
// gains one space on each side per character of the second line, less one). Lines after the
// second are dropped; a single line leaves the label as it is.
//
// The letter spacing of the label (its letterSpacing, set in the scene) is switched off while
// the padded text is set and on again after every raise, and off when this component becomes
// inactive.
#pragma once

#include <string>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "locale/text_event.hpp"

namespace engine {
class Label;
}

namespace game {

class UpdateString : public engine::Component {
 public:
  engine::Ref<engine::Label> text;  ///< the label written to; its spacing is the effect switched

  /// Raised (by scene wiring) with the text to show.
  TextEvent& onValueChanged() { return m_OnValueChanged; }

  /// The label text for `value`: the padded first line, a line break and the second line; or
  /// nothing when `value` has fewer than two lines.
  static bool Format(const std::string& value, std::string& out);

  void awake() override;
  void onDisable() override;

 private:
  void OnValueChanged(const std::string& value);
  void setLetterSpacing(bool on);

  TextEvent m_OnValueChanged;
};

}  // namespace game
