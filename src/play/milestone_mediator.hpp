// Milestones: a landed brick whose centre lies above the current milestone raises the brick
// level, becomes the milestone brick and sends the mud thrower ("Pull_Mud"); when the thrower
// reports back ("Update_Mile_Stone_Position") the flag moves up to the next milestone.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/mediator.hpp"
#include "play/milestone_view.hpp"

namespace game {

struct GameModel;
class ConfigService;
class Brick;

class MilestoneMediator : public fw::Mediator<MilestoneView> {
 public:
  int currentMilestoneHeight = 0;     ///< world units
  engine::Ref<Brick> brick;           ///< the last dropped brick
  engine::Ref<Brick> milestoneBrick;  ///< the brick that passed the last milestone

  void inject(fw::Injector& in) override;
  void onRegister() override;

  /// Tests the dropped brick's centre `position` against the milestone; at most one milestone
  /// is passed per landing.
  void CheckMilestone(engine::Vec3 position);
  void Reset();

 private:
  void onBrickDropped(const fw::Event& event);
  void onStartGame();
  void onFreezeAll();
  void onUpdateMileStonePosition();
  void onThrowMud();

  GameModel* gameModel_ = nullptr;
  ConfigService* config_ = nullptr;
};

}  // namespace game
