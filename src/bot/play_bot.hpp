// The play bot: a service that plays the game through the real input path, for --bot, the
// end-to-end tests and the benchmarks.
#pragma once

#include "bot/bot_skill.hpp"

namespace engine {
class App;
}

namespace bot {

/// Lets the play bot steer every brick of the runs in this app, with the hand of `skill` (its
/// random draws seeded by the app's seed).
void attachBot(engine::App& app, Skill skill = {});

}  // namespace bot
