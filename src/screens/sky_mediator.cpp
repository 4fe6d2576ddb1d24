/*
 * Binds three game events at registration: one switches the view's object off, the other two
 * switch it back on.
 */
#include "screens/sky_mediator.hpp"

#include "app/event_types.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void SkyMediator::onRegister() {
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &SkyMediator::hide);
  listen(EventTypes::RELOAD_SCENE, &SkyMediator::show);
  listen(EventTypes::Home, &SkyMediator::show);
}

void SkyMediator::show() { view->gameObject().setActive(true); }
void SkyMediator::hide() { view->gameObject().setActive(false); }

}  // namespace game
