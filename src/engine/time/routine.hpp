// Timed routines as C++20 coroutines. A routine is a function returning `Routine` that waits with
//   co_await WaitSeconds{0.5};         // game time (stops while the time scale is 0)
//   co_await WaitRealSeconds{1};       // real time
//   co_await NextFrame{};  co_await EndOfFrame{};
//   co_await WaitWhile{[&] { return source.isPlaying(); }};   co_await WaitUntil{...};
// Routines are started by a component (Component::startRoutine) and resumed by the scheduler
// between frames; they die with their component.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct WaitSeconds {
  double seconds;
};
struct WaitRealSeconds {
  double seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitWhile {
  std::function<bool()> condition;
};
struct WaitUntil {
  std::function<bool()> condition;
};

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, While };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;  // for While: keep waiting while it returns true
    class RoutineScheduler* scheduler = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_{};
};

/// Refers to a started routine; reads as finished once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  friend class RoutineScheduler;
  std::weak_ptr<uint64_t> token_;
  uint64_t id_ = 0;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const struct Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine at once up to its first wait. `owner` identifies it for stopAll.
  RoutineHandle start(Routine routine, const void* owner);
  void stop(const RoutineHandle& handle);
  void stopAll(const void* owner);
  void stopEverything();

  /// Resumes every routine whose wait is over (frame waits, time waits, conditions).
  void resumeFrame();
  /// Resumes routines waiting for the end of the frame.
  void resumeEndOfFrame();

  size_t count() const;

 private:
  struct Entry {
    Routine::Handle handle;
    const void* owner;
    std::shared_ptr<uint64_t> token;  // expires when the entry ends
    bool stopped = false;
    int64_t startedFrame;
  };
  bool ready(Entry& e, bool endOfFrame) const;
  void resume(size_t index);
  void compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // depth of resumes in progress; compaction waits for 0
  bool needsCompact_ = false;
};

}  // namespace engine
