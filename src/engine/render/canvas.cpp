/*
 * Keeps the canvas registered with the render service while it is enabled; without that service,
 * nothing happens.
 */
#include "engine/render/canvas.hpp"

#include "engine/render/render_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Canvas::onEnable() {
  if (auto* s = world().findService<RenderService>()) s->add(*this);
}
void Canvas::onDisable() {
  if (auto* s = world().findService<RenderService>()) s->remove(*this);
}

}  // namespace engine
