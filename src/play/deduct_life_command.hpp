// "DEDUCT_LIFE": one life less, never below 0; the deduction from the last life ends the run.
// Runs before the event's listeners, so the hearts show the new count.
#pragma once

#include "framework/command_map.hpp"

namespace game {

struct GameModel;

class DeductLifeCommand : public fw::Command {
 public:
  void inject(fw::Injector& injector) override;
  void execute() override;

 private:
  GameModel* model_ = nullptr;
};

}  // namespace game
