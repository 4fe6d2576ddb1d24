// The first lottery's hint: a finger that shows the child to rub the ticket. While the view's
// object is active, any finger going down or dragging anywhere raises "DRAGGED".
#pragma once

#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "framework/view.hpp"

namespace engine {
class GameObject;
}

namespace game {

class TutorialLotteryView : public fw::View {
 public:
  static constexpr const char* DRAGGED = "DRAGGED";
  engine::Ref<engine::GameObject> fingerLottery;

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Connection down_, drag_;
};

}  // namespace game
