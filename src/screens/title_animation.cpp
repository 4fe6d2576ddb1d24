#include "screens/title_animation.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

void TitleAnimation::awake() { _initialPos = transform().localPosition(); }

void TitleAnimation::OnShowAnimation() {
  animationIDExit.kill();
  transform().setLocalPosition(_initialPos);
  transform().setLocalScale(engine::Vec3::one());  // a show during the pop still ends full size
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  engine::Ref<TitleAnimation> self(this);
  animationIDEnter = tweens->scale(transform(), 0.0f, kEnterSeconds)
                         .from()
                         .setDelay(kEnterDelay)
                         .setEase(engine::Ease::OutQuad)
                         .onComplete([self] {
                           if (self) self->transform().setLocalPosition(self->_initialPos);
                         });
}

void TitleAnimation::OnHideAnimation() {
  animationIDEnter.kill();
  auto* tweens = world().findService<engine::TweensB>();
  if (!tweens) return;
  // Canvas y runs down the screen; the title leaves over the top edge, well out of sight.
  const float outOfSight = -(float(engine::Screen::height()) + kExitMargin);
  animationIDExit = tweens->moveLocalY(transform(), outOfSight, kExitSeconds).setEase(engine::Ease::OutQuad);
}

}  // namespace game
