#include "locale/text_event.hpp"

#include <algorithm>

namespace game {

int TextEvent::AddListener(Listener listener) {
  const int id = nextId_++;
  if (listener) entries_.push_back({id, std::move(listener)});
  return id;
}

void TextEvent::RemoveListener(int id) {
  for (Entry& e : entries_)
    if (e.id == id) e.removed = true;
  if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void TextEvent::RemoveAllListeners() {
  for (Entry& e : entries_) e.removed = true;
  if (invoking_ == 0) entries_.clear();
}

void TextEvent::Invoke(const std::string& text) {
  ++invoking_;
  // Only the entries present now; the list may grow while they answer.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    Listener call = entries_[i].call;  // a copy: the answer may add entries and move the list
    call(text);
  }
  if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

size_t TextEvent::listenerCount() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

}  // namespace game
