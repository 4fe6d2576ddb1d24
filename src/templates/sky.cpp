/*
 * Registers two factories with the world's templates, each building an object that flies across
 * the sky once and then destroys itself. A factory calls `flyer` for the parts both kinds share,
 * passing its own decoration list, and then sets further values on the flight component. The
 * flight, its sprite and a listener sit on the same object, and the end event connects the flight
 * to the removal.
 */
#include "templates/sky.hpp"

#include <memory>
#include <string>

#include "app/game_event.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "screens/sky_flights.hpp"

namespace scenes {

namespace {

game::SkyDecoration decoration(const std::string& art, float scaleRatio, float seconds, bool moveOnY = false) {
  game::SkyDecoration d;
  d.decorationSprite = "art/scenery/decorations/" + art;
  d.scaleRatio = scaleRatio;
  d.speed = seconds;
  d.moveOnY = moveOnY;
  return d;
}

/// A flyer that removes itself when its flight ends.
template <class Flight>
engine::GameObject* flyer(engine::World& w, engine::GameObject* parent, const char* name,
                          std::vector<game::SkyDecoration> decorations) {
  engine::GameObject& o = w.createObject(name, parent);
  auto& sprite = o.addComponent<engine::SpriteRenderer>();
  sprite.sortingLayer = kSkyFlyerLayer;
  auto& flight = o.addComponent<Flight>();
  flight.sprite = &sprite;
  flight.decorations = std::move(decorations);
  // Each flyer gets its own event, shared by its flight and its listener, so one flyer's end can't
  // remove another of the same name. "StraightFlyer" gives "StraightFlyerEnd".
  flight.animationEnd = std::make_shared<game::GameEvent>(std::string(name) + "End");
  auto& listener = o.addComponent<game::GameEventsListener>();
  listener.gameEvent = flight.animationEnd;
  engine::GameObject* self = &o;
  engine::World* world = &w;
  // The pointers are captured by value and outlive this function's locals; the object and the
  // world must still exist when the event is raised.
  listener.response.push_back([world, self] { world->destroy(*self); });
  return &o;
}

}  // namespace

std::vector<game::SkyDecoration> StraightSkyDecorations() {
  return {decoration("plane_banner", 1.6f, 11), decoration("balloon", 1.6f, 14), decoration("rocket", 1.6f, 6),
          decoration("bird", 1.3f, 9), decoration("star_shooting", 1.4f, 4, true)};
}

std::vector<game::SkyDecoration> PathSkyDecorations() {
  return {decoration("butterfly", 1.2f, 12, true), decoration("kite", 1.6f, 13), decoration("paper_plane", 1.3f, 8),
          decoration("leaf", 1.2f, 10, true)};
}

void registerSkyTemplates(engine::World& world) {
  world.templates().add(kStraightFlyerTemplate, [](engine::World& w, engine::GameObject* parent) {
    auto* o = flyer<game::LinerAnimation>(w, parent, "StraightFlyer", StraightSkyDecorations());
    // `flyer` has just added this component, so the lookup can't come back null.
    o->getComponent<game::LinerAnimation>()->delay = 0.5f;
    return o;
  });
  world.templates().add(kPathFlyerTemplate, [](engine::World& w, engine::GameObject* parent) {
    auto* o = flyer<game::PathAnimation>(w, parent, "PathFlyer", PathSkyDecorations());
    auto* path = o->getComponent<game::PathAnimation>();
    path->initialOffset = {-3, 0};  // from beyond the left edge to beyond the right one
    path->targetOffset = {3, 0};
    path->easeType = engine::Ease::InOutSine;
    return o;
  });
}

}  // namespace scenes
