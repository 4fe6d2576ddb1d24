#include "play/stick_drag.hpp"

#include "engine/input/input.hpp"

namespace game {

engine::Vec2 StickDrag(const engine::Input& input, float seconds) {
  const engine::Vec2 lean = input.stick();  // y down, as the pad reports it
  return engine::Vec2{lean.x, -lean.y} * (kStickDragPixelsPerSecond * seconds);
}

}  // namespace game
