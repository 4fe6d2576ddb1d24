// The thrown things of the opponents, as object templates:
//   "opponents/Spanner"       the worker's soft toy spanner
//   "opponents/HummerHammer"  mrHummer's soft toy hammer ("Hummer" in its name: the hammers of
//                             one volley pass each other instead of vanishing)
//   "opponents/MudLump"       one lump of the baby's mud, splashing on objects tagged "Villain"
// Weapons are 2D bodies that knock bricks; the lump is a 3D body that only meets the villain.
#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kSpannerTemplate = "opponents/Spanner";
inline constexpr const char* kHammerTemplate = "opponents/HummerHammer";
inline constexpr const char* kMudLumpTemplate = "opponents/MudLump";
/// The villains' tag, on which the baby's mud splashes.
inline constexpr const char* kVillainTag = "Villain";
/// Sorting layer of the opponents: in front of the bricks (0) and the mud throwers (2).
inline constexpr int kOpponentSortingLayer = 3;

void registerOpponentTemplates(engine::World& world);

}  // namespace scenes
