// Shows one of the two mud throwers, the boy or the girl, at random for each run. The two
// characters must have registered with the context before this view does (create them first
// in the scene), so that on a restart they hide before the new choice is shown.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class BucketcharacterView : public fw::View {
 public:
  engine::Ref<engine::GameObject> boy;
  engine::Ref<engine::GameObject> girl;
  engine::Ref<engine::GameObject> selectedCharacter;  ///< the one shown last

  /// k is a whole number 0..9: odd draws pick the girl, even ones the boy.
  static bool picksGirl(int k) { return k % 2 != 0; }

  /// Draws k, shows the picked character and hides the other.
  void GenerateRandomBaby();

  void onDisable() override;
};

}  // namespace game
