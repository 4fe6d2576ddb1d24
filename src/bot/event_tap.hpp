// Every event on the game's shared dispatcher, handed to whoever watches the session: the event
// log (--event-log) and the monkey's soft-lock detector. One tap per app.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/scene/service.hpp"
#include "framework/event.hpp"

namespace engine {
class App;
class World;
}
namespace fw {
class Context;
}

namespace bot {

class EventTap final : public engine::Service {
 public:
  using Sink = std::function<void(const fw::Event&)>;

  /// The app's tap, made on first use.
  static EventTap& of(engine::App& app);
  explicit EventTap(const engine::World& world) : world_(world) {}

  void add(Sink sink) { sinks_.push_back(std::move(sink)); }
  /// Hooks the world's context of the moment; call after the first scene is loaded. Frames
  /// hook a context made later by themselves.
  void hook();

  void beginFrame() override { hook(); }
  void endFrame() override { hook(); }

 private:
  const engine::World& world_;
  fw::Context* hooked_ = nullptr;
  std::vector<Sink> sinks_;
};

/// Writes every event as a line "<seconds of frame time> <name> [<payload>]" to `path`.
/// Nothing when the file cannot be opened; else the file's stream, whose state tells at the end
/// whether every line was written.
std::shared_ptr<const std::ostream> attachEventLog(engine::App& app, const std::string& path);

}  // namespace bot
