/*
 * Compares the main camera's size with the limit each frame and switches renderers only when the
 * answer changes; no camera counts as not zoomed out.
 */
#include "play/hidden_while_zoomed_out.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void HiddenWhileZoomedOut::Show() {
  for (auto& r : hiddenRenderers_)
    if (engine::Renderer* renderer = r.get()) renderer->setEnabled(true);
  hiddenRenderers_.clear();
  hidden_ = false;
}

void HiddenWhileZoomedOut::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  const bool zoomedOut = camera && camera->orthographicSize > aboveSize;
  if (zoomedOut == hidden_) return;
  if (!zoomedOut) {
    Show();
    return;
  }
  // Renderers already off are left out of the list, so Show doesn't turn on something hidden for
  // another reason.
  for (engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>())
    if (r->enabled()) {
      r->setEnabled(false);
      hiddenRenderers_.push_back(r);
    }
  hidden_ = true;
}

// Updates stop here, so the renderers are given back now.
void HiddenWhileZoomedOut::onDisable() { Show(); }

}  // namespace game
