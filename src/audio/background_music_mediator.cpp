/*
 * Translates game events into calls on the music view and keeps no state itself; the four events
 * that bring the music back share one handler.
 */
#include "audio/background_music_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

namespace {
constexpr float kRestartRise = 22;  // seconds of the German rise after a run ends or restarts
}

void BackgroundMusicMediator::onRegister() {
  listen(EventTypes::UPDATE_SCORE, &BackgroundMusicMediator::onUpdateScore);
  listen(EventTypes::TriggerVillain, &BackgroundMusicMediator::onTriggerVillain);
  listen(EventTypes::BabyGameended, &BackgroundMusicMediator::onBabyGameEnded);
  for (const char* name :
       {EventTypes::RELOAD_SCENE, EventTypes::Home, EventTypes::GAME_OVER, EventTypes::BabyGamePaused})
    listen(name, &BackgroundMusicMediator::onRestartMusic);
}

// With the view's default settings a score of 100 gives pitch 1.125, and 200 or more gives 1.25.
void BackgroundMusicMediator::onUpdateScore(const fw::Event& event) { view->UpdateScore(event.data.integer()); }
void BackgroundMusicMediator::onTriggerVillain() { view->OpponentPresent(); }
void BackgroundMusicMediator::onBabyGameEnded() { view->OpponentLoose(); }
// The 22 seconds count only in German; otherwise the view fades in over 1 second.
void BackgroundMusicMediator::onRestartMusic() { view->PlaySound(kRestartRise, false); }

}  // namespace game
