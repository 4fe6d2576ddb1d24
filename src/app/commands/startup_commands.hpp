// The start-up and profile commands. Each runs anew for every dispatch of its event, receives
// the shared objects it lists in `inject`, finishes at once and keeps nothing. The whole start-up
// chain runs inside one dispatch of "INIT_USER":
//   InitUserCommand → "INIT_CONFIG" (InitConfigCommand) → profile restored or made and saved
//                   → "INIT_LANGUAGES" (InitLanguagesCommand)
#pragma once

#include "framework/command_map.hpp"

namespace engine {
class World;
}

namespace game {

struct UserState;
class StorageService;
class ConfigService;
class Language;
class Singleton;

/// Context start: logs "startcommand"; the real chain begins when the intro registers.
class StartCommand : public fw::Command {
 public:
  void execute() override;
};

class InitUserCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  void execute() override;

 private:
  void CreateNewUser();
  UserState* userState = nullptr;
  StorageService* storageService = nullptr;
  ConfigService* config = nullptr;
  engine::World* world = nullptr;
};

class InitConfigCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  void execute() override;

 private:
  ConfigService* configService = nullptr;
  engine::World* world = nullptr;
};

class InitLanguagesCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  void execute() override;

 private:
  UserState* usterState = nullptr;
  Language* language = nullptr;
  engine::World* world = nullptr;
};

/// Payload: the chosen two-letter code. Does not save; the settings screen saves after it.
class ChangeLanguageCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  void execute() override;

 private:
  UserState* userState = nullptr;
  StorageService* storageService = nullptr;  // received as the others are; not used
  Language* language = nullptr;
};

/// Deletes the profile, empties the context's holder and quits; the next launch starts afresh.
class ResetUserCommand : public fw::Command {
 public:
  void inject(fw::Injector& in) override;
  void execute() override;

 private:
  StorageService* storageService = nullptr;
  Singleton* singleton = nullptr;
  engine::World* world = nullptr;
};

}  // namespace game
