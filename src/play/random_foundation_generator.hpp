// Gives the foundation a random look each time it becomes active. The last sprite of the list
// is a spare that is never drawn (a list of one sprite shows that one).
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

namespace game {

class RandomFoundationGenerator : public engine::Component {
 public:
  std::vector<engine::Sprite> foundationList;
  engine::SpriteRenderer* foundationSprite = nullptr;

  /// Index of the sprite shown last; -1 before the first choice.
  int chosenIndex() const { return chosen_; }

  void onEnable() override;

 private:
  int chosen_ = -1;
};

}  // namespace game
