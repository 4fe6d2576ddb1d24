// Connects the dispenser to the run: starts, restarts, holds and stops it on the run's events
// and passes its notifications on to the shared dispatcher.
#pragma once

#include "framework/event.hpp"
#include "framework/mediator.hpp"
#include "play/dispenser_view.hpp"

namespace game {

class DispenserMediator : public fw::Mediator<DispenserView> {
 public:
  void inject(fw::Injector& injector) override;
  void onRegister() override;

 private:
  void OnStartGame();
  void OnReload();
  void OnEndGame();
  void OnGameOver();
  void OnFreezeAll();
  void OnBabyGameStarted();
  void OnBabyGameEnded();
  void OnUpdateScore(const fw::Event& e);
  void OnBrickDropped(const fw::Event& e);
  void OnBrickCreated(const fw::Event& e);
  void OnTrashCanIsHere(const fw::Event& e);
};

}  // namespace game
