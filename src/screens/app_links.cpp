/*
 * Opens web addresses through the platform service, behind the gate for books, and toggles objects
 * by platform.
 */
#include "screens/app_links.hpp"

#include "engine/app/platform.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

void OpenAddress(engine::World& world, const std::string& url) {
  if (auto* platform = world.findService<engine::Platform>()) platform->openUrl(url);
}

void CrossMenu::OnClickBook(const std::string& url) {
  // The answer comes through a callback, so the handler copies the address and checks that the
  // menu still exists.
  engine::Ref<CrossMenu> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self, url](bool allowed) {
    if (self && allowed) OpenAddress(self->world(), url);
  });
}

void AndroidIOSSwitch::update() {
  for (const auto& o : iOSOnly)
    if (o) o->setActive(false);
  for (const auto& o : androidOnly)
    if (o) o->setActive(true);
}

}  // namespace game
