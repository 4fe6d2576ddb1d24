/*
 * Passes events from the shared dispatcher to the sinks of one tap per world, and writes the event
 * log as one such sink. The sinks belong to the tap, not to a context, so they carry over when
 * hook meets a new context.
 */
#include "bot/event_tap.hpp"

#include <charconv>
#include <fstream>
#include <memory>

#include "engine/app/app.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/context.hpp"
#include "framework/event_dispatcher.hpp"

namespace bot {

EventTap& EventTap::of(engine::App& app) {
  if (EventTap* tap = app.world().findService<EventTap>()) return *tap;
  return app.world().addService(std::make_unique<EventTap>(app.world()));
}

void EventTap::hook() {
  fw::Context* context = fw::Context::of(world_);
  // Runs at both ends of each frame; a second observer on the same context would deliver every
  // event twice.
  if (!context || context == hooked_) return;
  hooked_ = context;
  context->dispatcher().addObserver([this](const fw::Event& e) {
    for (const Sink& sink : sinks_) sink(e);
  });
}

namespace {

std::string number(float value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, whatever the locale, and no
  // terminating zero, hence `end`.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string payload(const fw::EventData& data) {
  using K = fw::EventData::Kind;
  switch (data.kind()) {
    case K::None: return {};
    case K::Text: return " \"" + data.text() + "\"";
    case K::Integer: return " " + std::to_string(data.integer());
    case K::Vector: return " (" + number(data.vector().x) + ", " + number(data.vector().y) + ")";
    case K::Object: {
      const auto* object = dynamic_cast<const engine::GameObject*>(data.object());
      if (!object)
        if (const auto* component = data.objectAs<engine::Component>()) object = &component->gameObject();
      return object ? " <" + object->name() + ">" : " <gone>";
    }
  }
  return {};
}

}  // namespace

std::shared_ptr<const std::ostream> attachEventLog(engine::App& app, const std::string& path) {
  auto out = std::make_shared<std::ofstream>(path, std::ios::trunc);
  if (!*out) return nullptr;
  EventTap& tap = EventTap::of(app);
  // The sink shares ownership of the stream, so logging goes on even if the caller drops the
  // returned pointer.
  tap.add([out, &app](const fw::Event& e) {
    *out << number(float(app.time())) << ' ' << e.name << payload(e.data) << '\n';
    // Keeps the lines written so far if the game stops abruptly.
    out->flush();
  });
  tap.hook();
  return out;
}

}  // namespace bot
