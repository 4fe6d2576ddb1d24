// The way back from a stand-in page: plays the click, waits for it to end, then swaps the page's
// scene for the game scene (load "05_Game" additively first, unload `sceneName` second). The back
// key does the same (held form: one long press leaves once).
#pragma once

#include <string>

#include "app/back_key.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class BackToGame : public engine::Component {
 public:
  std::string sceneName;  ///< the page's own scene (scene data)
  engine::Ref<engine::AudioSource> clickSound;

  /// Leaves once; further clicks while the click plays do nothing.
  void OnBackClick();

  void update() override;

 private:
  engine::Routine leave();
  bool leaving_ = false;
  BackKey back_;
};

}  // namespace game
