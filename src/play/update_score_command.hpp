// "UPDATE_SCORE" (integer: the tower height, floored): raises the run's best height and the
// player's highscore. Runs before the event's listeners, so the score label, the camera and the
// highscore marker already see the new values.
#pragma once

#include "framework/command_map.hpp"

namespace game {

struct GameModel;
struct UserState;

class UpdateScoreCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  /// Neither value ever goes down, so the report of 0 at the end of a run changes nothing.
  /// The profile is not saved here; the next save (at the latest at game over) takes it along.
  void execute() override;

 private:
  GameModel* gameModel_ = nullptr;
  UserState* userState_ = nullptr;
};

}  // namespace game
