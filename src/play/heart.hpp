// One heart slot: a full and an empty picture, one of them shown.
#pragma once

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class Heart : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeHeart;
  engine::Ref<engine::GameObject> inactiveHeart;

  bool active() const { return _active; }
  void setActive(bool active) {
    _active = active;
    if (auto* a = activeHeart.get()) a->setActive(active);
    if (auto* i = inactiveHeart.get()) i->setActive(!active);
  }

 private:
  bool _active = true;
};

}  // namespace game
