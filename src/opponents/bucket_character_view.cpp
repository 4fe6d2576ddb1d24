/*
 * Draws a character, hides the other one first, and remembers the choice so that disabling this
 * view takes it down too.
 */
#include "opponents/bucket_character_view.hpp"

#include "engine/scene/world.hpp"
#include "opponents/mud_thrower_view.hpp"

namespace game {

void BucketcharacterView::GenerateRandomBaby() {
  // Five of the ten draws are odd, so both are equally likely; a 7 shows the girl.
  const int k = world().random().rangeInclusive(0, 9);
  engine::GameObject* shown = picksGirl(k) ? girl.get() : boy.get();
  engine::GameObject* hidden = picksGirl(k) ? boy.get() : girl.get();
  if (hidden) hidden->setActive(false);
  if (shown) {
    if (auto* thrower = shown->getComponent<MudThrowerView>()) thrower->keepShown();
    shown->setActive(true);
  }
  selectedCharacter = shown;
}

void BucketcharacterView::onDisable() {
  if (engine::GameObject* s = selectedCharacter.get()) s->setActive(false);
}

}  // namespace game
