// The child's sound button (the master switch of all sound), as the start menu, the settings and
// the pause screen carry it: the round icon with its "Sound on" / "Sound off" caption under it.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace scenes::ui {

/// A 120 px button named "SoundButton" on `parent` at `offset` from `anchor`; `click` plays when
/// it is pressed (none: silent).
engine::GameObject& soundButton(engine::World& world, engine::GameObject& parent, engine::Vec2 anchor,
                                engine::Vec2 offset, engine::AudioSource* click);

}  // namespace scenes::ui
