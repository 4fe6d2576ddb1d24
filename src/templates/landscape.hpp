// The landscape templates behind the tower, "landscape/Trash" (a friendly junkyard) and
// "landscape/Meadow": three strips each (far, mid, near), 20 x 10 world units, their bottom
// edge on the template's origin and the calm middle of the picture over x = 0.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void registerLandscapeTemplates(engine::World& world);

}  // namespace scenes
