// Connects the parents' corner to the device settings: it shows the stored play time, limit and
// switches when the screen opens, and stores each choice at once.
#pragma once

#include "framework/mediator.hpp"
#include "screens/parents_corner_view.hpp"

namespace game {

class ParentsCornerMediator : public fw::Mediator<ParentsCornerView> {
 public:
  void onRegister() override;

 private:
  void onLimitChosen(const fw::Event& e);
  void onSwitchFlipped(const fw::Event& e);
  void showAll();
};

}  // namespace game
