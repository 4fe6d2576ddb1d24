#include "play/score_view.hpp"

#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void ScoreView::ShowScore(int score) {
  if (engine::Label* label = currentHight.get()) label->text = std::to_string(score);
}

std::string ScoreView::ShownText() const {
  const engine::Label* label = currentHight.get();
  return label ? label->text : std::string();
}

void ScoreView::MoveUp(float pixels, float seconds) {
  // Canvas positions are pixels with y down: up the screen is a smaller y.
  engine::Transform& t = transform();
  world().service<engine::TweensB>().moveLocalY(t, t.localPosition().y - pixels, seconds);
}

}  // namespace game
