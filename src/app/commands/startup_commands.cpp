#include "app/commands/startup_commands.hpp"

#include "app/event_types.hpp"
#include "data/brick_kind.hpp"
#include "data/config_service.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "locale/language_helper.hpp"

namespace game {

void StartCommand::execute() { engine::log::info("startcommand"); }

void InitUserCommand::inject(fw::Injector& in) {
  userState = &in.get<UserState>();
  storageService = &in.get<StorageService>();
  config = &in.get<ConfigService>();
  world = &in.get<engine::World>();
}

void InitUserCommand::execute() {
  engine::log::info("init user");
  const std::string text = storageService->Load();
  // The configuration comes first: a new profile's bricks are drawn from it.
  dispatcher().dispatch(EventTypes::INIT_CONFIG);
  // An unreadable file is kept aside by Restore; the child then starts with a new profile
  // instead of a start-up that never finishes.
  if (text.empty() || !storageService->Restore(text, *userState)) {
    CreateNewUser();
  } else if (auto* audio = world->findService<engine::Audio>()) {
    // The restored sound switch, on the engine's listener volume that audio/'s SoundManager
    // also sets (app/ stands below audio/). A new profile leaves it at full volume.
    audio->setListenerVolume(userState->soundIsOn ? 1.0f : 0.0f);
  }
  dispatcher().dispatch(EventTypes::INIT_LANGUAGES);
}

void InitUserCommand::CreateNewUser() {
  UserState& u = *userState;
  u.currentHighscore = 0;
  u.prevOldHighscore = 0;
  const std::string& system = world->service<engine::Platform>().systemLanguage();
  engine::log::info(system + " CreateNewUser");
  u.language = LanguageHelper::Get2LetterISOCodeFromSystemLanguage(system);
  u.availableBricks = config->GetBrickRewards(0, nullptr);
  u.haveExtraLive = false;
  u.isFirstSessionGamePlay = true;
  u.isFirstSessionLottery = true;
  u.isFirstSessionRhino = true;
  u.isTutorialRhinoButton = true;
  u.sessions = 0;
  u.gameStarts = 0;
  u.winningBrickId = "";
  storageService->Save(u);
}

void InitConfigCommand::inject(fw::Injector& in) {
  configService = &in.get<ConfigService>();
  world = &in.get<engine::World>();
}

void InitConfigCommand::execute() {
  engine::log::info("Init Config");
  configService->Load(world->resources());
  // Only bricks that can be made are drawn: an id without a template would stall the dispenser.
  configService->LeaveOutBricksWithout(
      [this](const std::string& id) { return world->templates().has("Bricks/" + id); });
  configService->brickKinds = world->findService<BrickKinds>();
}

void InitLanguagesCommand::inject(fw::Injector& in) {
  usterState = &in.get<UserState>();
  language = &in.get<Language>();
  world = &in.get<engine::World>();
}

void InitLanguagesCommand::execute() {
  engine::log::info("init languages");
  language->SetCurrent(usterState->language);
  language->LoadTranslations(world->resources());
}

void ChangeLanguageCommand::inject(fw::Injector& in) {
  userState = &in.get<UserState>();
  storageService = &in.get<StorageService>();
  language = &in.get<Language>();
}

void ChangeLanguageCommand::execute() {
  const std::string code = payload().text();
  userState->language = code;  // kept as received, even when it is not supported
  language->SetCurrent(code);
  dispatcher().dispatch(EventTypes::INIT_LANGUAGES);
}

void ResetUserCommand::inject(fw::Injector& in) {
  storageService = &in.get<StorageService>();
  singleton = &in.get<Singleton>();
  world = &in.get<engine::World>();
}

void ResetUserCommand::execute() {
  storageService->Reset();
  singleton->ResetAll();
  world->service<engine::Platform>().quit();
}

}  // namespace game
