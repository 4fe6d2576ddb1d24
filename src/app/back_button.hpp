// Returns to the start-menu scene: plays the click, waits for it to end, loads "04_StartMenu"
// and unloads the scene it sits in. Works from the back key (held form) and from a control,
// once: the button and the key together leave one time.
#pragma once

#include <string>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class BackButton : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> clickSound;
  std::string currentScene;  ///< the scene to unload on the way back (scene data)

  void update() override;
  void OnBack();

 private:
  BackKey back_;
  ScreenExit exit_;
};

}  // namespace game
