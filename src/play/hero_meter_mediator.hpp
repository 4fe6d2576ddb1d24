// Feeds the hero meter from the run state: each height report updates the gauge (count ÷ full),
// an opponent makes the full meter usable, and a use raises the level and starts the baby game.
#pragma once

#include "framework/mediator.hpp"
#include "play/hero_meter_view.hpp"

namespace game {

struct GameModel;
struct UserState;
class ConfigService;
class StorageService;

class HeroMeterMediator : public fw::Mediator<HeroMeterView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

  /// count ÷ full as a real division, never above 1.
  static float Fill(int count, int full);

 private:
  void StartLevel();
  void UpdateGauge();
  void onUpdateScore();
  void onTriggerVillain();
  void onOpponentGone();
  void onBabyButton();
  void onTutorialButtonClicked();

  GameModel* gameModel_ = nullptr;
  UserState* userState_ = nullptr;
  ConfigService* config_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
