// The cheering child under the game-over screen: a boy or a girl, drawn afresh each time the
// screen opens, hidden when it closes.
#pragma once

#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GameOverCharactersView : public fw::View {
 public:
  engine::Ref<engine::GameObject> boy;
  engine::Ref<engine::GameObject> girl;
  engine::Ref<engine::GameObject> selectedCharacter;  ///< the one shown last; none at first

  /// Even draw of 0..9 → boy, odd → girl; shows the one and hides the other.
  void GenerateRandomCharacter();
  void HideSelectedCharacter();
};

}  // namespace game
