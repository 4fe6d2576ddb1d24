/*
 * Connects the parents' page to the device settings. Registration fills the view from the stored
 * values, and from then on each event changes one setting and redraws just that control. The view
 * is given what the settings report after the change, not what the event asked for.
 */
#include "screens/parents_corner_mediator.hpp"

#include "audio/sound_manager.hpp"
#include "data/calm_mode.hpp"
#include "data/device_settings.hpp"
#include "engine/app/platform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ParentsCornerMediator::onRegister() {
  showAll();
  listenTo(view->dispatcher(), ParentsCornerView::LIMIT_CHOSEN, &ParentsCornerMediator::onLimitChosen);
  listenTo(view->dispatcher(), ParentsCornerView::SWITCH_FLIPPED, &ParentsCornerMediator::onSwitchFlipped);
}

void ParentsCornerMediator::showAll() {
  engine::World& world = view->world();
  const DeviceSettings settings = DeviceSettings::Of(world);
  if (auto* platform = world.findService<engine::Platform>()) {
    // One date serves both figures, so today's and this week's play time cannot fall on different
    // sides of midnight. Without a platform there is no date, and the play time is left unset.
    const auto today = platform->today();
    view->ShowPlayTime(settings.playedSeconds(today), settings.playedSecondsThisWeek(today));
  }
  view->ShowLimit(settings.timeLimitMinutes());
  view->ShowSwitch(ParentsCornerView::STRONG_GATE, settings.strongGate());
  view->ShowSwitch(ParentsCornerView::CALM_MODE, settings.calmMode());
  view->ShowSwitch(ParentsCornerView::PLAY_WITHOUT_DRAGGING, settings.playWithoutDragging());
}

void ParentsCornerMediator::onLimitChosen(const fw::Event& e) {
  DeviceSettings settings = DeviceSettings::Of(view->world());
  settings.setTimeLimitMinutes(e.data.integer());
  view->ShowLimit(settings.timeLimitMinutes());
}

// The event carries only the switch's name, so the new state is the opposite of the stored one. An
// unknown name changes nothing.
void ParentsCornerMediator::onSwitchFlipped(const fw::Event& e) {
  DeviceSettings settings = DeviceSettings::Of(view->world());
  const std::string name = e.data.text();
  if (name == ParentsCornerView::STRONG_GATE) {
    settings.setStrongGate(!settings.strongGate());
    view->ShowSwitch(name, settings.strongGate());
  } else if (name == ParentsCornerView::CALM_MODE) {
    // Stored before the two Apply calls below, which receive only the world and not the new value.
    settings.setCalmMode(!settings.calmMode());
    // Calm mode's softer effects and fewer particles hold from now on.
    SoundManager::ApplySwitches(view->world());
    CalmMode::ApplyParticles(view->world());
    view->ShowSwitch(name, settings.calmMode());
  } else if (name == ParentsCornerView::PLAY_WITHOUT_DRAGGING) {
    settings.setPlayWithoutDragging(!settings.playWithoutDragging());
    view->ShowSwitch(name, settings.playWithoutDragging());
  }
}

}  // namespace game
