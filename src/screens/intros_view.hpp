// The cards that introduce a brick kind ("HEAVY", "ICE", "STICKY", "STINKY", one for each kind
// whose template names a card) the first time a profile meets it. While a card shows, game time
// stands still; closing the last card resumes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/mediator.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
}

namespace game {

struct UserState;
class StorageService;

class IntrosView : public fw::View {
 public:
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::AudioSource> swooshSound;
  struct Card {
    std::string id;  ///< "HEAVY"
    engine::Ref<engine::GameObject> card;
  };
  std::vector<Card> cards;
  std::vector<engine::Ref<engine::GameObject>> currentActives;
  std::string id;

  /// Starts the card routine for `introId`; an id without a card shows nothing.
  void ShowIntro(const std::string& introId);
  /// The card's close button.
  void OnClose();

  engine::GameObject* CardFor(const std::string& introId) const;

 private:
  engine::Routine ShowCard();
};

class IntrosMediator : public fw::Mediator<IntrosView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override;

 private:
  void OnShowIntro(const fw::Event& event);
  UserState* userState = nullptr;
  StorageService* storageService = nullptr;
};

}  // namespace game
