// Turns the fall zone's notification into the shared "DEDUCT_LIFE".
#pragma once

#include "framework/event.hpp"
#include "framework/mediator.hpp"
#include "play/counter_view.hpp"

namespace game {

class CounterMediator : public fw::Mediator<CounterView> {
 public:
  void onRegister() override;

 private:
  void OnDeductLife();
  void OnUpdateScore(const fw::Event& e);
};

}  // namespace game
