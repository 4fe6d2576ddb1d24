// Connects the background music to the game's events: the height sets its pitch, the villain
// brings the danger track and its defeat takes it away, and every run end, restart, return
// home or undefeated villain fades the music in again.
#pragma once

#include "audio/background_music_view.hpp"
#include "framework/mediator.hpp"

namespace game {

class BackgroundMusicMediator : public fw::Mediator<BackgroundMusicView> {
 public:
  void onRegister() override;

 private:
  void onUpdateScore(const fw::Event& event);
  void onTriggerVillain();
  void onBabyGameEnded();
  void onRestartMusic();
};

}  // namespace game
