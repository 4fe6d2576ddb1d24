/*
 * Records the local position on waking and restores it at each enabling, so awake() has to run
 * before onEnable().
 */
#include "play/return_to_place.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void ReturnToPlace::awake() { home_ = transform().localPosition(); }

void ReturnToPlace::onEnable() { transform().setLocalPosition(home_); }

}  // namespace game
