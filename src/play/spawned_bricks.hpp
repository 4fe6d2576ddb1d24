// The dispenser's record of every brick spawned on its screen, by spawn position (oldest 0).
// The spacing test and the tower-extent scan look only at the newest positions and count the
// bricks destroyed since (lost ones, and every brick of a finished run) as empty entries, so
// those positions are kept as they were. Older bricks that no longer exist are dropped at the
// next spawn: the record does not grow with the runs played, and its readers see no difference.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/object.hpp"

namespace game {

class Brick;

class SpawnedBricks {
 public:
  /// Newest positions kept as they were, destroyed entries included (the spacing window is 9).
  static constexpr size_t kKeptPositions = 9;

  /// Records the next spawn.
  void add(Brick* brick);
  /// Forgets every spawn (a fresh screen).
  void clear();

  /// Spawns so far, the destroyed and dropped ones included: the next spawn's position.
  size_t size() const { return dropped_ + older_.size() + newest_.size(); }
  /// The brick spawned at `position`, or null once destroyed. Only the newest kKeptPositions
  /// positions are held; older ones read as null.
  Brick* at(size_t position) const;
  /// Entries held now: existing older bricks and the newest positions.
  size_t held() const { return older_.size() + newest_.size(); }

  /// Calls `f(Brick&)` for every brick that still exists, oldest first.
  template <class F>
  void forEachExisting(F&& f) const {
    for (const auto& ref : older_)
      if (Brick* b = ref.get()) f(*b);
    for (const auto& ref : newest_)
      if (Brick* b = ref.get()) f(*b);
  }

 private:
  std::vector<engine::Ref<Brick>> older_;  // existing bricks before the newest positions
  std::deque<engine::Ref<Brick>> newest_;  // the newest positions, destroyed entries too
  size_t dropped_ = 0;                     // older entries already dropped
};

}  // namespace game
