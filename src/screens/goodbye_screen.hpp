// The goodbye ("11_Goodbye"), shown in place of the next run once the day's play time has reached
// the limit a parent chose, and at every start on the same day: a night sky, the baby asleep and
// a kind line. Nothing on it lets a child go on; a grown-up goes through the gate to the parents'
// corner. The back key does nothing here (the gate takes it while it is up).
#pragma once

#include "app/screen_exit.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}

class GoodbyeScreen : public engine::Component {
 public:
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  engine::Ref<engine::AudioSource> clickSound;

  /// The grown-ups' button: the gate, then (on a right answer) the parents' corner.
  void OnGrownUpsClick();

 private:
  ScreenExit exit_;
};

}  // namespace game
