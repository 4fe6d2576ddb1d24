// The play bot: a service that plays the game through the real input path, for --bot, the
// end-to-end tests and the benchmarks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bot/bot_skill.hpp"

namespace engine {
class App;
}

namespace bot {

/// How the bot steers a brick: dragging it; tapping the screen's halves and the brick (a device
/// set to play without dragging); or pressing the single switch (space) when the mark beside the
/// brick shows the move it wants.
enum class Input { Drag, Tap, Switch };

/// "drag", "tap", "switch".
const std::vector<std::string>& inputNames();
std::optional<Input> inputNamed(std::string_view name);

/// Lets the play bot steer every brick of the runs in this app, with the hand of `skill` (its
/// random draws seeded by the app's seed). Tap and Switch need the device set to play without
/// dragging.
void attachBot(engine::App& app, Skill skill = {}, Input input = Input::Drag);

}  // namespace bot
