// The mask camera of the scratch card. It draws into the card's mask texture, which the scratch
// layer shows: `Init` wipes the texture (opaque black, then the scratch layer's picture `cover`
// drawn once), and from the next frames on the camera clears nothing, so every frame adds what
// it sees, the brush, to the strokes already there. The brush erases (it is drawn with the
// replacing blend in a clear colour), so each stroke uncovers the ticket under the layer.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace game {

class RenderMaskTexture : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;      ///< renders into the mask texture; off until Init
  engine::Ref<engine::Renderer> cover;  ///< the scratch layer's picture, drawn into the wipe only

  /// Wipes the mask and starts painting.
  void Init();

  void awake() override;

 private:
  engine::Routine Wipe();
};

}  // namespace game
