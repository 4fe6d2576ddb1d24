/*
 * Wires the game together: mapBindings binds the shared objects, pairs views with mediators and
 * ties event names to commands. The start-up commands fetch UserState, StorageService and
 * ConfigService from the injector, so these bindings must keep step with their inject methods.
 */
#include "app/context/game_context.hpp"

#include "app/commands/startup_commands.hpp"
#include "app/event_types.hpp"
#include "app/init_view.hpp"
#include "app/video_player_view.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/random_utils.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/scene/world.hpp"
#include "screens/intro_view.hpp"
#include "screens/intros_view.hpp"

namespace game {

GameContext::GameContext(engine::World& world) : fw::Context(&world), world_(world) {}

void GameContext::mapBindings() {
  RandomUtils::Use(&world_.random());

  // 1. Shared objects.
  injector().bindValue(Singleton::Get<GameModel>());
  // Held by Singleton, which ResetUserCommand empties just before it quits.
  injector().bindValue(Singleton::Get<UserState>());
  // Needs a factory because the constructor takes the world's data folder.
  injector().bindSingleton<StorageService>(
      [this] { return std::make_unique<StorageService>(world_.dataFolder()); });
  injector().bindSingleton<ConfigService>();

  // 2. Views and their mediators.
  mediators().mapView<InitView, InitMediator>();
  mediators().mapView<IntroView, IntroMediator>();
  mediators().mapView<IntrosView, IntrosMediator>();
  mediators().mapView<VideoPlayerView, VideoPlayerMediator>();

  // 3. Events and their commands.
  commands().map<StartCommand>(fw::kContextStart, fw::Run::Once);
  // This command dispatches INIT_CONFIG and INIT_LANGUAGES while it runs, so their mappings below
  // must be in place before INIT_USER is first sent.
  commands().map<InitUserCommand>(EventTypes::INIT_USER);
  commands().map<InitLanguagesCommand>(EventTypes::INIT_LANGUAGES);
  commands().map<InitConfigCommand>(EventTypes::INIT_CONFIG);
  commands().map<ChangeLanguageCommand>(EventTypes::CHANGE_LANGUAGE);
  commands().map<ResetUserCommand>(EventTypes::RESET_USER);
}

}  // namespace game
