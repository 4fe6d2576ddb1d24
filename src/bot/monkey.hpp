// The monkey: a child at the screen. Seeded random inputs spread over every screen the game has
// (taps anywhere, presses of the buttons on screen, drags, swipes, back keys, long holds,
// two-finger taps, the window's resize), fed at the start of each frame as a person's are, so a
// recording (--record) of a monkey session replays exactly.
//
// A soft-lock detector watches it: 60 s of frame time in which none of the child's inputs led
// anywhere (no scene loaded or unloaded, no event on the game's dispatcher, no change in the
// elements a finger can press: a gate opened and closed again raises no event) is reported with
// the last 50 inputs as a script, and the run fails. The button presses go to those elements
// only: on the screen and not covered by another. Clouds drifting and bricks idling do not count
// as a way out: with 60 s of presses, drags and back keys, every screen that has one shows it. Every address the
// game hands to the device is listed; one opened without a correct answer of the grown-ups'
// gate just before it fails the run too.
//
// The settings' reset (a three-second hold, then the grown-ups' gate) deletes the profile and
// quits the game, as it must; the monkey's summary then says how many of its inputs it played,
// so a caller (tests/monkey/monkey_session.sh) starts the game again on the same folder, a
// first launch, with the rest.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class App;
}

namespace bot {

struct MonkeyOptions {
  long inputs = 1000;       ///< random inputs to play, then quit
  uint64_t seed = 1;        ///< the monkey's own draws (the game's random numbers are left alone)
  double lockSeconds = 60;  ///< frame time without any change that counts as a soft-lock
};

/// What the monkey found; filled in as it plays.
struct MonkeyResult {
  long asked = 0;   ///< inputs the monkey was to play
  long inputs = 0;  ///< inputs played so far
  int softLocks = 0;
  int gatedAddresses = 0;  ///< opened right after a gate's right answer
  int ungatedAddresses = 0;
  int scenesVisited = 0;
  bool finished = false;  ///< every input played
  bool failed() const { return softLocks > 0 || ungatedAddresses > 0; }
};

/// Lets the monkey play this app; after its last input it quits the app.
std::shared_ptr<const MonkeyResult> attachMonkey(engine::App& app, const MonkeyOptions& options);

/// The summary line, once the app has stopped after `seconds` of frame time:
///   monkey: 20000 inputs, 9876 s, scenes visited 9, soft-locks 0, addresses through the gate 2, without it 0
/// and, when the game quit before the monkey was done, "; the game quit after input 812 of
/// 20000" at its end. The first number is always the inputs played.
void printMonkeySummary(const MonkeyResult& result, double seconds);

}  // namespace bot
