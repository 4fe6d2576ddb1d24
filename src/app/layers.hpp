// The object layers and tags that the game's components and its scenes agree on. A physics mask
// has bit 1 << layer set for every layer it takes in.
#pragma once

#include <cstdint>

namespace game {

/// Bricks and everything a brick can stand on (the foundation).
inline constexpr int kBrickLayer = 8;
inline constexpr uint32_t kBrickLayerMask = 1u << kBrickLayer;  // 256

/// The lottery's scratch card: its rub pieces collide only with the brush, and the mask camera
/// sees only the brush's eraser.
inline constexpr int kScratchPieceLayer = 20;
inline constexpr int kScratchBrushLayer = 21;
inline constexpr int kScratchMaskLayer = 22;
/// The scratch card's brush; a rub piece counts when an object with this tag touches it.
inline constexpr const char* kBrushTag = "Brush";

/// Objects a brick may touch without counting as down (the pieces of a room).
inline constexpr const char* kFurnitureTag = "furniture";

}  // namespace game
