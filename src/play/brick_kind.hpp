// Brick kinds are marked by words inside a brick id ("brick_heavy", "brick_stinky"); a spawned
// brick's object name is its template's name, so the same tests work on ids and on names.
#pragma once

#include <string_view>

namespace game::BrickKind {

inline bool Has(std::string_view id, std::string_view word) { return id.find(word) != std::string_view::npos; }
inline bool IsHeavy(std::string_view id) { return Has(id, "heavy"); }
inline bool IsSlippery(std::string_view id) { return Has(id, "slippery"); }
inline bool IsSticky(std::string_view id) { return Has(id, "sticky"); }
inline bool IsStinky(std::string_view id) { return Has(id, "stinky"); }
inline bool IsTresor(std::string_view id) { return Has(id, "tresor"); }
inline bool IsTutorial(std::string_view id) { return Has(id, "tutorial"); }
/// Heavy, ice, sticky and stinky bricks: kept apart by the spacing rule and announced.
inline bool IsSpecialBrick(std::string_view id) {
  return IsHeavy(id) || IsSlippery(id) || IsSticky(id) || IsStinky(id);
}

}  // namespace game::BrickKind
