// Hides the pictures under its object while the main camera is zoomed out past `aboveSize`: the
// home station's own sky and meadow stand beside the play area at other heights than its sky and
// landscape, so a zoom wide enough to take them in would show two skylines. They show again
// when the camera comes back.
#pragma once

#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace game {

class HiddenWhileZoomedOut : public engine::Component {
 public:
  float aboveSize = 22;

  void update() override;
  void onDisable() override;

 private:
  void Show();

  bool hidden_ = false;
  std::vector<engine::Ref<engine::Renderer>> hiddenRenderers_;  ///< the ones it switched off
};

}  // namespace game
