/*
 * Hides one child before showing the other, so both are not left standing together, and remembers
 * the shown one for the later hide.
 */
#include "rewards/game_over_characters_view.hpp"

#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void GameOverCharactersView::GenerateRandomCharacter() {
  const bool pickGirl = world().random().rangeInclusive(0, 9) % 2 == 1;
  engine::Ref<engine::GameObject>& shown = pickGirl ? girl : boy;
  engine::Ref<engine::GameObject>& hidden = pickGirl ? boy : girl;
  if (hidden) hidden->setActive(false);
  if (shown) shown->setActive(true);
  selectedCharacter = shown;
}

void GameOverCharactersView::HideSelectedCharacter() {
  // The selection is kept, so hiding twice is harmless.
  if (selectedCharacter) selectedCharacter->setActive(false);
}

}  // namespace game
