// The way back from a stand-in page: plays the click, waits for it to end, then swaps the page's
// scene for the game scene (load "05_Game" additively first, unload `sceneName` second).
#pragma once

#include <string>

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

 private:
  engine::Routine leave();
  bool leaving_ = false;
};

}  // namespace game
