// The child waiting on the home screen: a boy or a girl, chosen afresh each time the player
// comes home, and sent off when a run starts or the camera reaches the more-apps station.
#pragma once

#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class GameObject;
}

namespace game {

class HomeCharacterView : public fw::View {
 public:
  engine::Ref<engine::GameObject> boy;
  engine::Ref<engine::GameObject> girl;
  engine::Ref<engine::GameObject> selectedCharacter;  ///< the one shown; none before the first choice

  /// Even draw of 0..9 → boy, odd → girl; shows the one and hides the other.
  void GenerateRandomCharacter();
  void HideSelectedCharacter();

  void onEnable() override { GenerateRandomCharacter(); }
};

}  // namespace game
