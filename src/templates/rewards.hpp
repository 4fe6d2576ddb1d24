// Templates of the game-over and rewards screens: "Lock" (the padlock over a brick not yet won,
// 1 x 1.2 world units in the brick's own space), "Lottery/ScratchPiece" (one rub piece of the
// scratch card: a hidden flake, a light body without gravity and a box collider, 16 px in the
// lottery's pixel-sized units) and "Lottery/Brush" (the brush under one finger on the ticket: a
// kinematic circle tagged "Brush" and its child "BrushSprite", the eraser the mask camera sees,
// with the coin the child sees).
#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kScratchPieceTemplate = "Lottery/ScratchPiece";
inline constexpr const char* kBrushTemplate = "Lottery/Brush";
inline constexpr const char* kBrushSpriteName = "BrushSprite";

void registerRewardTemplates(engine::World& world);

}  // namespace scenes
