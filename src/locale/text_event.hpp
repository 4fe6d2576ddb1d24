// A notification list whose entries receive one text: components raise it, listeners answer in
// the order they were added. A listener added or removed while the list is being raised takes
// effect from the next raise on (a removed one is not called afterwards).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class TextEvent {
 public:
  using Listener = std::function<void(const std::string&)>;

  /// Adds a listener; the id removes it again.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners();
  void Invoke(const std::string& text);
  size_t listenerCount() const;

 private:
  struct Entry {
    int id;
    Listener call;
    bool removed = false;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace game
