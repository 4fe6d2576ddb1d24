// Keeps the hearts in step with the lives and uses up the waiting extra life at a run's end.
#pragma once

#include "framework/mediator.hpp"
#include "play/lives_view.hpp"

namespace game {

class StorageService;

class LivesMediator : public fw::Mediator<LivesView> {
 public:
  void inject(fw::Injector& injector) override;
  void onRegister() override;

 private:
  void OnDeductLife();
  void OnRefill();
  void OnGameOver();
  void OnShortcut();
  GameModel* model_ = nullptr;
  UserState* user_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
