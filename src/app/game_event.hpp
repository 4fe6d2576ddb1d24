// Asset events: a small event made in scene data and shared by reference between scene objects.
// Components raise it; `GameEventsListener` components answer with the calls the scene gave them.
// Used where a scene decides what happens (voice lines, winning sounds, the pause request).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class GameEventsListener;

class GameEvent {
 public:
  explicit GameEvent(std::string name = {}) : name_(std::move(name)) {}

  /// Answers every registered listener, the last registered first, so a listener that
  /// unregisters itself while answering does not make an earlier one miss the event.
  void Raise();
  /// Appends the listener unless it is already registered.
  void RegisterListener(GameEventsListener* listener);
  void UnRegisterListener(GameEventsListener* listener);

  const std::string& name() const { return name_; }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::string name_;
  std::vector<GameEventsListener*> listeners_;
};

/// Listens to one asset event while its object is active.
class GameEventsListener : public engine::Component {
 public:
  std::shared_ptr<GameEvent> gameEvent;
  /// The calls made when the event is raised, in order (scene data).
  std::vector<std::function<void()>> response;

  void OnEventRaised();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
