// One cheering child of the game-over screen. Whenever it becomes active it rises from under the
// bottom edge of the main camera's view (from 20 to 8 world units below it at the rest zoom,
// over 1 s), cheers in a loop of the animations "win1".."win3" picked at random, and plays its
// cheer; in German the cheer starts almost silent and swells over 13 s.
//
// The game-over zoom makes the view as tall as the tower, so the child, its place beside the
// middle and its rise grow with the view (measured against the rest zoom's half height of 13):
// it looks the same on screen after a short run and after a tall one.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class GameOverCharacters : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  ///< bools "win1", "win2", "win3"
  engine::Ref<engine::AudioSource> audioSource;
  bool _canAnimate = false;

  static constexpr float kStartBelow = 20, kEndBelow = 8;  ///< world units under the view's bottom
  static constexpr float kRestHalfHeight = 13;             ///< the play camera at rest
  static constexpr float kRiseSeconds = 1;
  static constexpr float kGermanStartVolume = 0.02f, kGermanSwellSeconds = 13;

  void awake() override;
  void onEnable() override;
  void onDisable() override { _canAnimate = false; }

 private:
  engine::Routine Cheer();
  engine::Vec3 homePosition_, homeScale_;
  void SetVolume();
};

}  // namespace game
