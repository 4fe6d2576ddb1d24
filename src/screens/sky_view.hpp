// The sky as a whole (drifters, clouds, flyers, the spawner): one object that SkyMediator
// shows and hides.
#pragma once

#include "framework/view.hpp"

namespace game {

class SkyView : public fw::View {};

}  // namespace game
