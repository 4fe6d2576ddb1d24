/*
 * Shows a turn by scaling x, always from the remembered unturned width so that repeated turns
 * don't add up.
 */
#include "opponents/vertical_turn.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void VerticalTurn::setAngle(float degrees) {
  engine::Vec3 scale = transform().localScale();
  if (!unturnedScaleX_) unturnedScaleX_ = scale.x;
  angle_ = degrees;
  // With an unturned x of 2, 180° gives -2 and 145° about -1.64.
  scale.x = *unturnedScaleX_ * std::cos(degrees * engine::kDegToRad);
  transform().setLocalScale(scale);
}

VerticalTurn& VerticalTurn::Of(engine::GameObject& object) {
  if (auto* turn = object.getComponent<VerticalTurn>()) return *turn;
  return object.addComponent<VerticalTurn>();
}

}  // namespace game
