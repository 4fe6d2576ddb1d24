// Places the highscore marker at each run start and lets it celebrate once per run: the first
// new highscore above the minimum stops the listening until the next run starts.
#pragma once

#include "framework/mediator.hpp"
#include "play/highscore_view.hpp"

namespace game {

struct UserState;

class HighscoreMediator : public fw::Mediator<HighscoreView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void onRunStart();
  void onHide();
  void onNewHighscore();

  UserState* userState_ = nullptr;
};

}  // namespace game
