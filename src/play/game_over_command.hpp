// "GAME_OVER": the finished run counts towards the runs some brick kinds wait for.
#pragma once

#include "framework/command_map.hpp"

namespace game {

class StorageService;
struct UserState;

class GameOverCommand : public fw::Command {
 public:
  void inject(fw::Injector& injector) override;
  void execute() override;

 private:
  UserState* user_ = nullptr;
  StorageService* storage_ = nullptr;
};

}  // namespace game
