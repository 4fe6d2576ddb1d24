// What calm mode changes, in one place. Every camera zoom, punch, particle effect, colour loop and
// effect sound asks here for the strength it plays at; calm mode keeps each of them working and
// shown, only quieter: no punches, slower zooms that travel less, fewer particles, colours held
// steady instead of pulsing, and softer effects with the loudest lower still.
// Read where each effect starts; what is set once for the world (the effects group's volume, the
// particle share) is set at start-up and again when calm mode is switched: SoundManager's
// ApplySwitches and ApplyParticles here.
#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {

struct CalmMode {
  float punch = 1;         ///< share of a punch's swing (a number's or a prize's bounce); 0: none
  float zoomSeconds = 1;   ///< factor on the seconds of a camera zoom; above 1 is slower
  float zoomReach = 1;     ///< share of the change in view size a camera zoom makes; below 1 is shorter
  float particles = 1;     ///< share of the particles every effect emits
  bool colourLoops = true;   ///< a colour pulses back and forth; false: it holds halfway
  float effectsVolume = 1;   ///< the effects group's volume while its switch is on
  float loudEffectsVolume = 1;  ///< a further factor on the loudest effects (IsLoud)

  /// The game as it plays by default, and its calm form.
  static const CalmMode kLively;
  static const CalmMode kCalm;

  /// kCalm when the device's calm mode is on (DeviceSettings), else kLively.
  static const CalmMode& Of(engine::World& world);
  /// The effects that stand out above the others: the lottery's win and lose jingles, the
  /// cheers and confetti of a celebration, the crash of a fallen brick.
  static bool IsLoud(std::string_view clip);
  /// The world's particle share (engine::ParticleAmount) set from Of(world), and the focus
  /// ring's pulse (engine::FocusRingStyle: held still like the colour loops).
  static void ApplyParticles(engine::World& world);
};

}  // namespace game
