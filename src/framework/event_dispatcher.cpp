/*
 * Keeps a list of listeners per event name and calls them synchronously, nested dispatches
 * included. depth_ counts the dispatches in progress; while it is above zero, removals only mark
 * entries dead, and the outermost dispatch erases them as it ends. Lookups and counts skip dead
 * entries, so a removal shows at once. A Subscription removes its listener by the same name and
 * key, guarded by a weak life token.
 */
#include "framework/event_dispatcher.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace fw {

// --- Subscription ----------------------------------------------------------------------------

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  // Must come before the fields are overwritten: the old name and key are needed to remove the
  // listener held so far.
  release();
  // Leaves the source inactive, so its destructor does not remove the listener taken over here.
  dispatcher_ = std::exchange(other.dispatcher_, nullptr);
  life_ = std::move(other.life_);
  name_ = std::move(other.name_);
  key_ = other.key_;
  return *this;
}

void Subscription::release() {
  if (active()) dispatcher_->remove(name_, key_);
  dispatcher_ = nullptr;
  life_.reset();
}

// --- EventDispatcher -------------------------------------------------------------------------

bool EventDispatcher::add(std::string_view name, const ListenerKey& key, Invoker invoke, void* target,
                          std::function<void(const Event&)> callback) {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) it = listeners_.emplace(std::string(name), std::deque<Entry>{}).first;
  auto& list = it->second;
  // Dead entries do not count as duplicates: a listener removed and added again within one
  // dispatch gets a new entry at the end.
  for (const Entry& e : list)
    if (e.live && e.key == key) return false;
  list.push_back(Entry{key, target, invoke, std::move(callback), true});
  return true;
}

void EventDispatcher::remove(std::string_view name, const ListenerKey& key) {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  for (auto e = list.begin(); e != list.end(); ++e) {
    if (!e->live || !(e->key == key)) continue;
    if (depth_ > 0) {
      // A dispatch may be walking this list: mark now, erase when the outermost one is done.
      // The callable itself stays until then: it may be the one running right now.
      e->live = false;
      dirty_ = true;
    } else {
      list.erase(e);
      if (list.empty()) listeners_.erase(it);
    }
    return;
  }
}

bool EventDispatcher::has(std::string_view name, const ListenerKey& key) const {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.live && e.key == key; });
}

void EventDispatcher::removeOwner(const void* owner) {
  for (auto& [name, list] : listeners_)
    for (Entry& e : list)
      if (e.live && e.key.owner == owner) {
        e.live = false;
        dirty_ = true;
      }
  if (depth_ == 0) compact();
}

void EventDispatcher::clear() {
  if (depth_ == 0) {
    listeners_.clear();
    return;
  }
  for (auto& [name, list] : listeners_)
    for (Entry& e : list) e.live = false;
  dirty_ = true;
}

bool EventDispatcher::hasListener(std::string_view name) const { return listenerCount(name) > 0; }

int EventDispatcher::listenerCount(std::string_view name) const {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return 0;
  return int(std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return e.live; }));
}

Subscription EventDispatcher::handle(std::string_view name, const ListenerKey& key) {
  Subscription s;
  s.dispatcher_ = this;
  s.life_ = life_;
  s.name_ = std::string(name);
  s.key_ = key;
  return s;
}

void EventDispatcher::dispatch(std::string_view name, const EventData& data) {
  // The depth covers nested dispatches of any name: 64 levels may run, and a 65th is dropped
  // before observers, hook or listeners see it.
  if (depth_ >= kMaxDepth) {
    engine::log::error("event loop: \"" + std::string(name) + "\" dispatched inside itself too often; dropped");
    return;
  }
  struct Depth {  // unwinds the counter even if a handler throws
    EventDispatcher& d;
    explicit Depth(EventDispatcher& dispatcher) : d(dispatcher) { ++d.depth_; }
    ~Depth() {
      if (--d.depth_ == 0 && d.dirty_) d.compact();
    }
  } depth(*this);

  const Event event{name, data};
  for (const auto& observer : observers_) observer(event);
  if (hook_) hook_->beforeListeners(event);
  // Looked up after the hook, so a listener that a command adds for this event still runs in this
  // dispatch.
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return;
  // Entries never move or vanish while depth_ > 0; those added now lie beyond `count`.
  std::deque<Entry>& list = it->second;
  // Fixed before the walk: with three listeners, a fourth added by the second has index 3 and
  // waits for the next dispatch.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = list[i];
    if (e.live) e.invoke(e, event);
  }
}

// Shifts entries and erases emptied names, which would break a walk in progress, so it is called
// only at depth_ zero.
void EventDispatcher::compact() {
  dirty_ = false;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.live; }), list.end());
    it = list.empty() ? listeners_.erase(it) : std::next(it);
  }
}

}  // namespace fw
