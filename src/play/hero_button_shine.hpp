// Shows the hero meter's shine exactly while its button can call the baby: the gauge is full
// and an opponent is at the tower. Checked every frame, so it follows the meter whatever
// changed it.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "play/hero_meter_view.hpp"

namespace game {

class HeroButtonShine : public engine::Component {
 public:
  engine::Ref<HeroMeterView> meter;
  engine::Ref<engine::GameObject> shine;

  /// The button can call the baby now.
  static bool Offered(const HeroMeterView& meter) { return meter._isOpponentPresent && meter.Interactable(); }

  void update() override;
  void onDisable() override;
};

}  // namespace game
