/*
 * Keeps a world's brick kinds in two containers that change together: a map for lookup by id, and
 * a list of ids whose order the intro cards follow.
 */
#include "data/brick_kind.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/scene/world.hpp"

namespace game {

BrickKinds& BrickKinds::Of(engine::World& world) {
  if (auto* kinds = world.findService<BrickKinds>()) return *kinds;
  return world.addService(std::make_unique<BrickKinds>());
}

void BrickKinds::Add(const std::string& id, BrickKind kind, std::string art) {
  auto [it, added] = entries_.insert_or_assign(id, Entry{std::move(kind), std::move(art)});
  // A repeated id replaces its entry but keeps its first place, so the list holds no duplicates.
  if (added) ids_.push_back(id);
}

void BrickKinds::Clear() {
  ids_.clear();
  entries_.clear();
}

const BrickKind& BrickKinds::KindOf(const std::string& id) const {
  // Static, so the returned reference stays valid after the call.
  static const BrickKind plain;
  const auto it = entries_.find(id);
  return it != entries_.end() ? it->second.kind : plain;
}

std::vector<BrickIntroCard> BrickKinds::IntroCards() const {
  std::vector<BrickIntroCard> cards;
  for (const std::string& id : ids_) {
    const Entry& e = entries_.at(id);
    if (e.kind.intro.empty()) continue;
    if (std::any_of(cards.begin(), cards.end(), [&](const BrickIntroCard& c) { return c.id == e.kind.intro; }))
      continue;
    std::string lower = e.kind.intro;
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    cards.push_back({e.kind.intro, id, e.art, "intro." + lower + ".title", "intro." + lower + ".text"});
  }
  return cards;
}

}  // namespace game
