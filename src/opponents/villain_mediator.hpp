// Connects one villain to the game: the baby game shows its tutorial hand (first time only),
// the end or restart of a run sends it away, and its defeat or escape becomes "BABY_GAME_Ended"
// or "BABY_GAME_Paused". A press on it during the tutorial ends the villain tutorial for good.
#pragma once

#include "framework/event.hpp"
#include "framework/mediator.hpp"
#include "opponents/villain_view.hpp"

namespace game {

struct UserState;
class StorageService;

class VillainMediator : public fw::Mediator<VillainView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

  void EnableTutorial();
  void SaveUserState();
  void OnGameOver(const fw::Event& event);
  void ViewOnBabyGameEnded();
  void ViewOnBabyGamePaused();

 private:
  UserState* userState_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
