// Shows a cheering child on "Enable_GameOver_Character" and hides it again when the game-over
// screen closes ("SHOW_LOTTERY" or "Home").
#pragma once

#include "framework/mediator.hpp"
#include "rewards/game_over_characters_view.hpp"

namespace game {

class GameOverCharactersMediator : public fw::Mediator<GameOverCharactersView> {
 public:
  void onRegister() override;
};

}  // namespace game
