// Hands "TRIGGER_VILLAIN" (a point near the tower's top) to the evil controller.
#pragma once

#include "framework/event.hpp"
#include "framework/mediator.hpp"
#include "opponents/evil_controller_view.hpp"

namespace game {

class EvilControllerMediator : public fw::Mediator<EvilControllerView> {
 public:
  void inject(fw::Injector& injector) override { view->inject(injector); }
  void onRegister() override;

 private:
  void onTriggerVillain(const fw::Event& event);
};

}  // namespace game
