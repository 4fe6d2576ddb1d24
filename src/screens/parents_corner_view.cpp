/*
 * Shows the play times, the limit and the switches it is handed, and raises each press as an
 * event. A press changes no picture here: the buttons follow only when ShowLimit or ShowSwitch is
 * called with the new value. Once exit_ is leaving, limit and switch presses are dropped, so
 * nothing more is raised on the way out.
 */
#include "screens/parents_corner_view.hpp"

#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"

namespace game {

std::string ParentsCornerView::PlayTimeText(const Language& language, int seconds) {
  // Zero and negative times both count as 0 minutes. 3599 s gives 59 minutes and the short form;
  // 3900 s gives 65, shown as 1 h 5 min.
  const int minutes = seconds > 0 ? seconds / 60 : 0;
  if (minutes < 60) return language.GetText("parents.minutes", {{"m", std::to_string(minutes)}});
  return language.GetText("parents.hours", {{"h", std::to_string(minutes / 60)}, {"m", std::to_string(minutes % 60)}});
}

void ParentsCornerView::ShowPlayTime(int todaySeconds, int weekSeconds) {
  const Language& language = Language::Of(world());
  if (todayText) todayText->text = language.GetText("parents.today", {{"time", PlayTimeText(language, todaySeconds)}});
  if (weekText) weekText->text = language.GetText("parents.week", {{"time", PlayTimeText(language, weekSeconds)}});
}

void ParentsCornerView::ShowLimit(int minutes) {
  // Every button is redrawn, so the former choice loses its highlight; a value that matches no
  // button leaves none highlighted.
  for (LimitChoice& choice : limitChoices)
    if (choice.image) choice.image->setSprite(choice.minutes == minutes ? kChosenArt : kChoiceArt);
}

void ParentsCornerView::ShowSwitch(const std::string& name, bool on) {
  for (Switch& s : switches) {
    if (s.name != name) continue;
    if (s.image) s.image->setSprite(on ? kOnArt : kOffArt);
    if (s.state) s.state->text = Language::Of(world()).GetText(on ? "parents.on" : "parents.off");
  }
}

void ParentsCornerView::OnLimitClick(int minutes) {
  if (exit_.leaving()) return;
  click();
  dispatcher().dispatch(LIMIT_CHOSEN, minutes);
}

void ParentsCornerView::OnSwitchClick(const std::string& name) {
  if (exit_.leaving()) return;
  click();
  dispatcher().dispatch(SWITCH_FLIPPED, name);
}

void ParentsCornerView::OnBackClick() {
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::Settings, .unload = SceneNames::ParentsCorner});
}

void ParentsCornerView::update() {
  if (backButtonPressed.Held(world(), !exit_.leaving())) OnBackClick();
}

void ParentsCornerView::click() {
  if (clickSound) clickSound->play();
}

}  // namespace game
