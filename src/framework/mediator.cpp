#include "framework/mediator.hpp"

#include <algorithm>

namespace fw {

void MediatorBase::keep(EventDispatcher& d, std::string_view name, const ListenerKey& key, Subscription s) {
  // Listening again to what is already heard adds nothing to the dispatcher; keep one handle.
  for (Subscription& held : subscriptions_)
    if (held.matches(d, name, key)) held.disown();
  std::erase_if(subscriptions_, [](const Subscription& h) { return !h.active(); });
  subscriptions_.push_back(std::move(s));
}

void MediatorBase::forget(EventDispatcher& d, std::string_view name, const ListenerKey& key) {
  d.remove(name, key);
  std::erase_if(subscriptions_, [&](const Subscription& s) { return !s.active() || s.matches(d, name, key); });
}

void MediatorBase::onDestroy() {
  if (registered_) onRemove();
  subscriptions_.clear();  // each handle removes its listener
}

}  // namespace fw
