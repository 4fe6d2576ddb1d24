#include "play/spawned_bricks.hpp"

#include <algorithm>

#include "play/brick.hpp"

namespace game {

void SpawnedBricks::add(Brick* brick) {
  newest_.emplace_back(brick);
  if (newest_.size() > kKeptPositions) {
    older_.push_back(std::move(newest_.front()));
    newest_.pop_front();
  }
  // Positions before the newest are never looked up again, so dropping entries there shifts
  // nothing anyone reads.
  const size_t before = older_.size();
  std::erase_if(older_, [](const engine::Ref<Brick>& b) { return !b; });
  dropped_ += before - older_.size();
}

void SpawnedBricks::clear() {
  older_.clear();
  newest_.clear();
  dropped_ = 0;
}

Brick* SpawnedBricks::at(size_t position) const {
  const size_t firstHeld = size() - newest_.size();
  if (position < firstHeld || position >= size()) return nullptr;
  return newest_[position - firstHeld].get();
}

}  // namespace game
