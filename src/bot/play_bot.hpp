// The play bot: a service that plays the game through the real input path, for --bot, the
// end-to-end tests and the benchmarks.
#pragma once

namespace engine {
class App;
}

namespace bot {

/// Lets the play bot steer every brick of the runs in this app.
void attachBot(engine::App& app);

}  // namespace bot
