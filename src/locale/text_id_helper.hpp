// Puts a translated text on a label: whenever this component becomes active, the first Label
// on its object or its children gets the current language's text for `textID` ("" when there
// is none). An empty `textID` leaves the label as the scene made it. A label that stays active
// keeps its text until the component is enabled again, so set the id before enabling it.
#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "locale/language.hpp"

namespace game {

class TextIDHelper : public engine::Component {
 public:
  std::string textID;  ///< a text id of the translations ("ui.sound.on")

  void onEnable() override;
  /// Writes the text now.
  void Refresh();
};

/// What the text id helpers share: the first active label of a kind on `object` or its
/// children takes the current language's text for `textID`; "" leaves it alone.
template <class LabelKind>
void ApplyTextId(const engine::GameObject& object, const std::string& textID) {
  if (textID.empty()) return;
  if (LabelKind* label = object.getComponentInChildren<LabelKind>())
    label->text = Language::Of(object.world()).GetText(textID);
}

}  // namespace game
