// Picks the run's mud thrower when a run starts ("Pic_Mud_Thrower") and when it restarts.
#pragma once

#include "framework/mediator.hpp"
#include "opponents/bucket_character_view.hpp"

namespace game {

class BucketCharacterMediator : public fw::Mediator<BucketcharacterView> {
 public:
  void onRegister() override;

 private:
  void onPick();
};

}  // namespace game
