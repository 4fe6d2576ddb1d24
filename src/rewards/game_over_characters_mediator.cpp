/*
 * Registers three listeners that call straight into the view; the random draw and the choice of
 * child stay there.
 */
#include "rewards/game_over_characters_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void GameOverCharactersMediator::onRegister() {
  listen(
      EventTypes::EnableGameOverCharacter, [this] { view->GenerateRandomCharacter(); }, 1);
  listen(
      EventTypes::SHOW_LOTTERY, [this] { view->HideSelectedCharacter(); }, 2);
  listen(
      EventTypes::Home, [this] { view->HideSelectedCharacter(); }, 3);
}

}  // namespace game
