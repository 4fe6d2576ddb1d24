// Subscriptions that release themselves: `connect` returns a Connection, and the listener is
// gone when that Connection is destroyed or disconnected. Emitting is safe while listeners
// connect or disconnect (a listener added during an emit first hears the next one).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Owns one subscription; disconnects it on destruction. Move-only.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<bool> live) : live_(std::move(live)) {}
  Connection(Connection&& o) noexcept = default;
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      live_ = std::move(o.live_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (live_) *live_ = false;
    live_.reset();
  }
  bool connected() const { return live_ && *live_; }

 private:
  std::shared_ptr<bool> live_;  // shared with the signal's slot; false once disconnected
};

template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection connect(std::function<void(Args...)> listener) {
    prune();
    auto live = std::make_shared<bool>(true);
    slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener), live}));
    return Connection(std::move(live));
  }

  void emit(const Args&... args) {
    const auto snapshot = slots_;  // listeners may (dis)connect while we call them
    for (const auto& slot : snapshot)
      if (*slot->live) slot->listener(args...);
    prune();
  }

  /// Number of live subscriptions.
  size_t size() const {
    size_t n = 0;
    for (const auto& slot : slots_) n += *slot->live ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::function<void(Args...)> listener;
    std::shared_ptr<bool> live;
  };
  void prune() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->live; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
