// The groups a sound belongs to, each with a volume of its own that the game sets (a parent's
// switches for music, effects and voice lines). A source's gain on the device is its own volume
// times its group's; the listener volume above both stays the master switch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class SoundGroup : uint8_t { Music, Effects, Voice };

inline constexpr std::array<SoundGroup, 3> kSoundGroups = {SoundGroup::Music, SoundGroup::Effects, SoundGroup::Voice};

constexpr size_t soundGroupIndex(SoundGroup group) { return size_t(group); }

}  // namespace engine
