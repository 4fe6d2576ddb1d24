/*
 * Shows a card once for each id in a profile and stops game time around it. The mediator filters
 * out ids already seen, saves the new one and passes it to the view, whose routine plays the
 * swoosh, freezes the clock and pops the card in. OnClose undoes this, and time resumes only when
 * no card is left open.
 */
#include "screens/intros_view.hpp"

#include <algorithm>

#include "app/event_types.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"

namespace game {

engine::GameObject* IntrosView::CardFor(const std::string& introId) const {
  // The first entry with the id wins; an entry whose object is gone gives null, which ShowIntro
  // treats as no card.
  for (const Card& c : cards)
    if (c.id == introId) return c.card.get();
  return nullptr;
}

void IntrosView::ShowIntro(const std::string& introId) {
  // Without a card the run must not be left frozen, so nothing starts at all.
  if (!CardFor(introId)) {
    engine::log::warning("no intro card for '" + introId + "'");
    return;
  }
  id = introId;
  startRoutine(ShowCard());
}

engine::Routine IntrosView::ShowCard() {
  if (swooshSound) swooshSound->play();
  co_await engine::WaitSeconds{0.2};
  engine::Clock& clock = world().clock();
  clock.timeScale = 0;
  if (background) background->setActive(true);
  if (engine::GameObject* card = CardFor(id)) {
    card->setActive(true);
    // The card pops in on real time: game time is standing still.
    world()
        .service<engine::TweensB>()
        .scale(card->transform(), 0.0f, 0.4f)
        .from()
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale();
    // Open cards form a stack: OnClose takes the one added last.
    currentActives.push_back(card);
  }
  // Game time creeps at a tenth of its speed for this short wait, then stands still until OnClose.
  clock.timeScale = 0.1f;
  co_await engine::WaitSeconds{0.1};
  clock.timeScale = 0;
}

void IntrosView::OnClose() {
  if (!currentActives.empty()) {
    if (auto& card = currentActives.back()) card->setActive(false);
    currentActives.pop_back();
  }
  // With two cards open, the first close leaves time stopped and the background up; the second
  // restores both.
  if (currentActives.empty()) {
    world().clock().timeScale = 1;
    if (background) background->setActive(false);
    // A ShowCard still in its last wait would otherwise set timeScale back to 0 after the close
    // and freeze the run with no card to dismiss.
    stopAllRoutines();
  }
}

void IntrosMediator::inject(fw::Injector& in) {
  userState = &in.get<UserState>();
  storageService = &in.get<StorageService>();
}

void IntrosMediator::onRegister() {
  listen(EventTypes::SHOW_INTRO, &IntrosMediator::OnShowIntro);
  if (view->background) view->background->setActive(false);
}

void IntrosMediator::OnShowIntro(const fw::Event& event) {
  const std::string introId = event.data.text();
  auto& seen = userState->unlockedIntroIds;
  if (std::find(seen.begin(), seen.end(), introId) != seen.end()) return;
  // The id is recorded before the card starts, so a second event for it is dropped even while the
  // first card is still up.
  seen.push_back(introId);
  storageService->Save(*userState);
  view->ShowIntro(introId);
}

}  // namespace game
