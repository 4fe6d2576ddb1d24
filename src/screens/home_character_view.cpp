/*
 * Leaves at most one of two scene objects active and remembers it for the later hide.
 */
#include "screens/home_character_view.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void HomeCharacterView::GenerateRandomCharacter() {
  // Five of the ten values are odd, so the chances are equal: 7 gives the girl, 4 the boy.
  const bool pickGirl = world().random().rangeInclusive(0, 9) % 2 == 1;
  engine::Ref<engine::GameObject>& shown = pickGirl ? girl : boy;
  engine::Ref<engine::GameObject>& hidden = pickGirl ? boy : girl;
  if (shown) shown->setActive(true);
  if (hidden) hidden->setActive(false);
  selectedCharacter = shown;
}

void HomeCharacterView::HideSelectedCharacter() {
  if (selectedCharacter) selectedCharacter->setActive(false);
}

}  // namespace game
