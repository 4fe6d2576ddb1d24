// What a player can do to the hanging brick besides dragging it: nudge it a step left or right
// (a quarter of its width) or let it drop at once. The keys, taps on the screen (when the
// device is set to play without dragging), a game controller and the bot all come here.
//
// A single switch does everything in turn: the action it would do now is shown beside the
// brick (calling the baby: on the hero button, while it can be pressed), and the shown action
// moves on by itself (left, right, drop, call the baby, left, ...) every
// kScanSeconds. A press does the shown action and holds the turn there for another
// kScanSeconds, so that pressing again repeats it. While the device plays with dragging, a
// press simply drops the brick. While it plays without dragging the first press after taps
// only brings the cue up (the child has shown they use the switch); a tap on the play field
// puts it away again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/object.hpp"

namespace engine {
class World;
}

namespace game {

class Brick;

/// CallBaby is not the brick's: it presses the hero button, as a tap on it would.
enum class BrickAction : uint8_t { NudgeLeft, NudgeRight, Drop, CallBaby };

/// How the player steers now: by dragging (the device plays with dragging), or, without
/// dragging, by tapping or by the single switch.
enum class SteeringForm : uint8_t { Drag, Tap, Switch };

class BrickActions {
 public:
  static constexpr double kScanSeconds = 1.4;  ///< game seconds each action is shown
  static constexpr std::array<BrickAction, 4> kScanOrder = {BrickAction::NudgeLeft, BrickAction::NudgeRight,
                                                            BrickAction::Drop, BrickAction::CallBaby};

  /// The world's own; made on first use.
  static BrickActions& Of(engine::World& world);

  /// The brick that hangs now (the dispenser's current brick); the actions go to it.
  engine::Ref<Brick> brick;
  /// The hero button (set by the hero meter while it is shown): whether it can call the baby
  /// now, and its press.
  std::function<bool()> canCallBaby;
  std::function<void()> callBaby;

  // Each is done at the brick's next physics step; false when no brick takes it now (none
  // hangs, it is held, it is down, the game is paused, or the brick does not allow it).
  bool nudgeLeft() { return act(BrickAction::NudgeLeft); }
  bool nudgeRight() { return act(BrickAction::NudgeRight); }
  bool drop() { return act(BrickAction::Drop); }
  bool act(BrickAction action);

  /// The single switch (space, enter, a controller's A button): see the top of this file.
  void switchPress();
  /// A tap on the play field while playing without dragging: taps steer from now on.
  void tapped();
  /// A press of the switch that the interface took (the key or the pad's A pressed the button
  /// with the focus): while playing without dragging the switch steers from now on.
  void switchUsed();

  SteeringForm form() const;
  /// The action a switch press would do now; nothing while no brick allows one.
  std::optional<BrickAction> switchAction() const;
  /// Game seconds pass: the switch's turn moves on when its time is up.
  void advanceScan(double seconds);
  /// Presses of the switch since the world began (a screen waiting for any press counts them).
  int64_t switchPresses() const { return presses_; }

 private:
  bool withoutDragging() const;
  bool allowed(BrickAction action) const;
  /// Keeps the turn on an action the brick allows, moving on from one it does not.
  void settleTurn();

  engine::World* world_ = nullptr;
  bool switchInUse_ = false;
  size_t turn_ = 0;
  double turnLeft_ = kScanSeconds;
  engine::Ref<Brick> turnFor_;  ///< the brick the turn was started for; a new brick starts again
  int64_t presses_ = 0;
};

}  // namespace game
