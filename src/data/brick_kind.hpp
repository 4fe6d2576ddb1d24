// What sets a brick kind apart, as its brick template says. The templates are read once, at
// start-up, and each one's kind is kept here by brick id; every part of the game that treats
// kinds differently (the dispenser's spacing and announcements, the villain call, the tutorial,
// the lottery's prize, the rewards tower, the intro cards) asks this, never the id's words.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/service.hpp"

namespace engine {
class World;
}

namespace game {

struct BrickKind {
  /// Kept apart by the spacing rule (one in any nine spawns).
  bool special = false;
  /// The card that introduces the kind ("HEAVY") the first time a profile meets it; "" none.
  /// A brick of a kind with a card is announced with the special sound each time it is made.
  std::string intro;
  /// Kept apart from other treasure bricks by the spacing rule.
  bool treasure = false;
  /// Moves only by the tutorial's steps: handed out by the tutorial table, never won, not shown
  /// in the rewards tower.
  bool tutorial = false;
  /// Calls the villain when it lands, and the camera zooms out.
  bool isStinky = false;
  /// The lottery's prize shows the brick's alert marker.
  bool prizeAlert = true;

  bool operator==(const BrickKind&) const = default;
};

/// An intro card: its id ("HEAVY"), the first brick of its kind and that brick's picture, and
/// the card's two texts.
struct BrickIntroCard {
  std::string id;
  std::string brickId, art;
  std::string titleId, textId;  ///< "intro.heavy.title", "intro.heavy.text"
};

/// The kinds of the brick templates, by brick id in the templates' order: a service of the world
/// whose templates they are.
class BrickKinds : public engine::Service {
 public:
  /// The catalogue of `world`, made empty on first use.
  static BrickKinds& Of(engine::World& world);

  /// Records the kind of `id`, whose template draws the picture `art`.
  void Add(const std::string& id, BrickKind kind, std::string art);
  void Clear();

  /// The kind of `id`; a plain brick's kind for an id without a template.
  const BrickKind& KindOf(const std::string& id) const;
  /// The brick ids, in the templates' order.
  const std::vector<std::string>& Ids() const { return ids_; }
  /// One card per intro id, in the templates' order, showing the first brick of its kind.
  std::vector<BrickIntroCard> IntroCards() const;

 private:
  struct Entry {
    BrickKind kind;
    std::string art;
  };
  std::vector<std::string> ids_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace game
