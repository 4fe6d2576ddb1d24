// The same as TextIDHelper for text placed in the world (WorldLabel) rather than on a canvas.
#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace game {

class TextMeshIDHelper : public engine::Component {
 public:
  std::string textID;  ///< a text id of the translations

  void onEnable() override;
  /// Writes the text now.
  void Refresh();
};

}  // namespace game
