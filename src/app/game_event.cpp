/*
 * Holds raw listener pointers and calls them from back to front. A listener component adds itself
 * on enable and removes itself on disable, so the list owns nothing.
 */
#include "app/game_event.hpp"

#include <algorithm>

namespace game {

void GameEvent::Raise() {
  // With three listeners the index runs 2, 1, 0; an empty list fails the first test.
  for (size_t i = listeners_.size(); i-- > 0;) {
    if (i >= listeners_.size()) continue;  // a response removed several listeners
    listeners_[i]->OnEventRaised();
  }
}

void GameEvent::RegisterListener(GameEventsListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void GameEvent::UnRegisterListener(GameEventsListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void GameEventsListener::OnEventRaised() {
  for (const auto& call : response)
    if (call) call();
}

void GameEventsListener::onEnable() {
  if (gameEvent) gameEvent->RegisterListener(this);
}

void GameEventsListener::onDisable() {
  if (gameEvent) gameEvent->UnRegisterListener(this);
}

}  // namespace game
