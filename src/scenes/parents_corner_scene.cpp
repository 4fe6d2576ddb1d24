// "10_ParentsCorner": the grown-ups' choices for this device, reached from the settings. On the
// page's sky: a card with today's and the last seven days' play time and the daily limit's row of
// choices; a card with the three switches (stronger gate, calm mode, play without dragging), each
// a label and a round button that reads "On" or "Off"; the back button at the foot. Canvas
// pixels of the 720 x 1280 screen (y down).
#include <string>

#include "data/device_settings.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "scenes/scene_table.hpp"
#include "screens/parents_corner_view.hpp"
#include "screens/start_button_animation.hpp"
#include "screens/title_animation.hpp"
#include "screens/ui_safe_area.hpp"
#include "templates/page_sky.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// A label of plum letters that shrinks, then wraps, to its box.
engine::Label& cornerText(GameObject& o, const std::string& text, int fontSize, float width) {
  auto& l = ui::label(o, text, fontSize, palette::kPlum);
  l.shrinkToFit = true;
  l.maxWidth = width;
  return l;
}

/// White letters outlined in plum, as on the game's buttons.
engine::Label& buttonText(GameObject& o, const std::string& text, int fontSize) {
  auto& l = ui::label(o, text, fontSize, Color::white());
  l.outlineWidth = 3;
  l.outlineColor = palette::kPlum;
  l.shrinkToFit = true;
  return l;
}

}  // namespace

void buildParentsCornerScene(engine::World& w, engine::Scene&) {
  const game::Language& language = game::Language::Of(w);
  buildPageSky(w);

  GameObject& canvas = ui::canvas(w, "ParentsCornerCanvas");
  GameObject& safe = ui::fill(w, "SafeArea", canvas);
  safe.addComponent<game::UISafeArea>();
  auto& view = safe.addComponent<game::ParentsCornerView>();
  engine::Ref<game::ParentsCornerView> ref(&view);
  view.clickSound = &sound(safe, "sounds/click");

  GameObject& title = ui::rect(w, "Title", safe, {0.5f, 0}, {0, 100}, {560, 96});
  auto& titleLabel = ui::label(title, language.GetText("parents.corner"), 56, Color::white());
  titleLabel.outlineWidth = 5;
  titleLabel.outlineColor = palette::kPlum;
  titleLabel.shrinkToFit = true;
  title.addComponent<game::TitleAnimation>();

  // Play time and the limit (y 170..590).
  GameObject& timeCard = ui::rect(w, "PlayTimeCard", safe, {0.5f, 0}, {0, 380}, {660, 420});
  ui::image(timeCard, "art/ui/panels/panel_card");
  timeCard.addComponent<game::StartButtonAnimation>().showDelay = 0.1f;
  cornerText(ui::rect(w, "PlayTimeHeading", timeCard, {0.5f, 0}, {0, 50}, {560, 50}),
             language.GetText("parents.playtime"), 36, 560);
  view.todayText = &cornerText(ui::rect(w, "Today", timeCard, {0.5f, 0}, {0, 96}, {560, 44}), "", 32, 560);
  view.weekText = &cornerText(ui::rect(w, "Week", timeCard, {0.5f, 0}, {0, 136}, {560, 40}), "", 28, 560);
  cornerText(ui::rect(w, "LimitCaption", timeCard, {0.5f, 0}, {0, 180}, {560, 44}), language.GetText("parents.limit"),
             30, 560);
  const auto& choices = game::DeviceSettings::kTimeLimitChoices;
  for (size_t i = 0; i < choices.size(); ++i) {
    const int minutes = choices[i];
    const std::string name = "Limit" + std::to_string(minutes);
    GameObject& button = ui::rect(w, name, timeCard, {0.5f, 0}, {-225.0f + 150.0f * float(i), 254}, {124, 124});
    auto& image = ui::image(button, game::ParentsCornerView::kChoiceArt);
    ui::button(button, [ref, minutes] {
      if (ref) ref->OnLimitClick(minutes);
    });
    const std::string caption = minutes == 0 ? language.GetText("parents.limit.off")
                                             : language.GetText("parents.minutes", {{"m", std::to_string(minutes)}});
    buttonText(ui::rect(w, "Caption", button, {0.5f, 0.5f}, {0, -4}, {100, 60}), caption, 28);
    view.limitChoices.push_back({minutes, &image});
  }
  GameObject& note = ui::rect(w, "LimitNote", timeCard, {0.5f, 0}, {0, 348}, {580, 48});
  cornerText(note, language.GetText("parents.limit.note"), 20, 580);

  // The switches (y 620..1000).
  GameObject& switchCard = ui::rect(w, "SwitchesCard", safe, {0.5f, 0}, {0, 810}, {660, 380});
  ui::image(switchCard, "art/ui/panels/panel_card");
  switchCard.addComponent<game::StartButtonAnimation>().showDelay = 0.2f;
  const struct {
    const char* name;
    const char* textId;
  } rows[] = {
      {game::ParentsCornerView::STRONG_GATE, "parents.gate"},
      {game::ParentsCornerView::CALM_MODE, "parents.calm"},
      {game::ParentsCornerView::PLAY_WITHOUT_DRAGGING, "parents.nodrag"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const float y = 74.0f + 116.0f * float(i);
    const std::string name = rows[i].name;
    cornerText(ui::rect(w, name + "Label", switchCard, {0.5f, 0}, {-80, y}, {420, 100}),
               language.GetText(rows[i].textId), 32, 420);
    GameObject& button = ui::rect(w, name + "Switch", switchCard, {0.5f, 0}, {215, y}, {108, 108});
    auto& image = ui::image(button, game::ParentsCornerView::kOffArt);
    ui::button(button, [ref, name] {
      if (ref) ref->OnSwitchClick(name);
    });
    auto& state = buttonText(ui::rect(w, "Caption", button, {0.5f, 0.5f}, {0, -4}, {96, 56}), "", 30);
    view.switches.push_back({name, &image, &state});
  }

  GameObject& back = ui::rect(w, "BackButton", safe, {0.5f, 1}, {0, -118}, {150, 150});
  ui::image(back, "art/ui/buttons/button_back");
  ui::button(back, [ref] {
    if (ref) ref->OnBackClick();
  });
  back.addComponent<game::StartButtonAnimation>().showDelay = 0.3f;
  buttonText(ui::rect(w, "Caption", back, {0.5f, 1}, {0, 5}, {300, 50}), language.GetText("ui.back"), 30);
}

}  // namespace scenes
