// Every scene of the game, registered by name, and the object templates they use.
#pragma once

namespace engine {
class App;
class World;
}  // namespace engine

namespace scenes {

/// Registers the scenes "01_Init" ... "09_Credits" and the object templates.
void registerAll(engine::World& world);
/// Lets the play bot steer every brick of the runs in this app.
void attachBot(engine::App& app);

}  // namespace scenes
