/*
 * Runs coroutines that pause on timed, per-frame or conditional waits. Each co_await stores in the
 * promise what the routine waits for and suspends it; the passes resumeFrame and resumeEndOfFrame
 * poll the entries with ready and hand those due to resume. Stopping or finishing only marks an
 * entry and drops its token; compact destroys the coroutine frames once running_ is back to zero,
 * so that stopping a routine from inside a pass does not free a frame still executing.
 */
#include "engine/time/routine.hpp"

#include <algorithm>

#include "engine/time/clock.hpp"

namespace engine {

namespace {
// The scheduler that resumes a routine also fills in where time waits are measured from.
thread_local const Clock* currentClock = nullptr;
}

// A wait of 0.5 s begun at time 2.0 ends at the first frame pass with time 2.5 or later. The next
// wait counts from that pass's time, so overshoot adds up in a loop.
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = WaitKind::GameTime;
  until = (currentClock ? currentClock->time : 0) + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = WaitKind::RealTime;
  until = (currentClock ? currentClock->unscaledTime : 0) + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::NextFrame;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = WaitKind::EndOfFrame;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = WaitKind::While;
  condition = std::move(w.condition);
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::While;
  condition = [c = std::move(w.condition)] { return !c(); };
  return {};
}

// The entry owns the token, so this turns false once the routine is stopped or finishes, even if
// its frame still awaits compact.
bool RoutineHandle::running() const { return !token_.expired(); }

RoutineScheduler::~RoutineScheduler() {
  stopEverything();
  compact();
}

// Takes over the coroutine frame and runs it at once to its first wait; a routine that never waits
// has already finished when this returns, and its handle has expired.
RoutineHandle RoutineScheduler::start(Routine routine, const void* owner) {
  auto handle = routine.release();
  RoutineHandle result;
  if (!handle) return result;
  auto entry = std::make_unique<Entry>();
  entry->handle = handle;
  entry->owner = owner;
  entry->token = std::make_shared<uint64_t>(nextId_++);
  entry->startedFrame = clock_.frameCount;
  result.token_ = entry->token;
  result.id_ = *entry->token;
  entries_.push_back(std::move(entry));
  resume(entries_.size() - 1);
  return result;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  auto token = handle.token_.lock();
  if (!token) return;
  for (auto& e : entries_)
    if (e && e->token == token) {
      e->stopped = true;
      e->token.reset();
      needsCompact_ = true;
    }
  if (running_ == 0) compact();
}

void RoutineScheduler::stopAll(const void* owner) {
  bool any = false;
  for (auto& e : entries_)
    if (e && e->owner == owner && !e->stopped) {
      e->stopped = true;
      e->token.reset();
      any = true;
    }
  if (any) {
    needsCompact_ = true;
    if (running_ == 0) compact();
  }
}

void RoutineScheduler::stopEverything() {
  for (auto& e : entries_)
    if (e) {
      e->stopped = true;
      e->token.reset();
    }
  needsCompact_ = true;
  if (running_ == 0) compact();
}

bool RoutineScheduler::ready(Entry& e, bool endOfFrame) const {
  auto& p = e.handle.promise();
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
  switch (p.wait) {
    case WaitKind::None:
    // startedFrame is the frame of the latest resume, not just of the start: a routine resumed in
    // frame 10 that awaits the next frame stays suspended while frameCount is 10.
    case WaitKind::NextFrame: return e.startedFrame != clock_.frameCount || p.wait == WaitKind::None;
    case WaitKind::EndOfFrame: return false;
    case WaitKind::GameTime: return clock_.time >= p.until;
    case WaitKind::RealTime: return clock_.unscaledTime >= p.until;
    case WaitKind::While: return !p.condition || !p.condition();
  }
  return false;
}

void RoutineScheduler::resume(size_t index) {
  Entry* e = entries_[index].get();
  // Saved and restored because a routine may start another from its own body, which nests this
  // call.
  const Clock* previous = currentClock;
  currentClock = &clock_;
  ++running_;
  auto& p = e->handle.promise();
  p.wait = WaitKind::None;
  p.condition = nullptr;
  e->startedFrame = clock_.frameCount;
  e->handle.resume();
  --running_;
  currentClock = previous;
  if (e->handle.done()) {
    e->stopped = true;
    e->token.reset();
    needsCompact_ = true;
  }
}

void RoutineScheduler::resumeFrame() {
  // Keeping running_ above zero delays compact, so the indices below stay valid when a routine
  // stops itself or others.
  ++running_;
  const size_t n = entries_.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (!e || e->stopped) continue;
    if (ready(*e, false)) resume(i);
  }
  --running_;
  if (needsCompact_ && running_ == 0) compact();
}

void RoutineScheduler::resumeEndOfFrame() {
  ++running_;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (!e || e->stopped) continue;
    if (ready(*e, true)) resume(i);
  }
  --running_;
  if (needsCompact_ && running_ == 0) compact();
}

void RoutineScheduler::compact() {
  needsCompact_ = false;
  // Destroying a coroutine frame can run destructors that stop further routines; collect first.
  std::vector<Routine::Handle> dead;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [&](std::unique_ptr<Entry>& e) {
    if (!e->stopped) return false;
    dead.push_back(e->handle);
    return true;
  });
  entries_.erase(it, entries_.end());
  // A destructor that stops routines now only marks them and sets needsCompact_; the check after
  // the loop collects them in another round.
  ++running_;
  for (auto h : dead) h.destroy();
  --running_;
  if (needsCompact_) compact();
}

size_t RoutineScheduler::count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
