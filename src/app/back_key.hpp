// The back key (Escape, or the phone's back button), tested by each screen in its own update
// and answered with the same operation as its on-screen back, close or home control.
//
//   held form:    the key is down this frame, the latch is clear and the screen's conditions
//                 hold → set the latch and go back; holding the key does nothing more.
//   pressed form: the key went down this frame and the conditions hold → go back; the latch is
//                 used only where a screen asks for it.
#pragma once

namespace engine {
class World;
}

namespace game {

class BackKey {
 public:
  /// The latch (`backButtonPressed`): keeps one long press from being handled twice.
  bool backButtonPressed = false;

  bool Held(const engine::World& world, bool conditions = true);
  bool Pressed(const engine::World& world, bool conditions = true, bool useLatch = false);
  void Clear() { backButtonPressed = false; }

  static bool IsDown(const engine::World& world);    ///< down this frame (held, or tapped)
  static bool WentDown(const engine::World& world);  ///< a new press this frame
};

}  // namespace game
