// The sky behind a page of its own (the settings, the parents' corner, the goodbye, the album): the page's
// camera, the sky's gradient and a few clouds that drift left and come round again. World units
// of the page camera (half-height 13).
#pragma once

#include "engine/core/math.hpp"

namespace engine {
class World;
}

namespace scenes {

struct PageSkyLook {
  engine::Color background = *engine::Color::fromHex("#7fc3ef");  ///< the camera's clear colour
  engine::Color tint = engine::Color::white();                    ///< over the gradient and the clouds
  bool clouds = true;                                             ///< a page with a picture of its own has none
};

void buildPageSky(engine::World& world, const PageSkyLook& look = {});

}  // namespace scenes
