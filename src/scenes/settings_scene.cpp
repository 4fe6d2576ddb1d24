// "06_Settings": the grown-ups' corner, reached from the start menu through the gate. A sky
// with drifting clouds behind a window that holds the language dropdown, the privacy-policy
// button (behind the gate again), the switches for music, effects and voice lines and the reset
// button; below it the way to the parents' corner, the sound button in the corner and the back
// button at the foot. Canvas values are pixels of the 720 x 1280 screen (y down); world values
// are world units of the page camera (half-height 13).
#include <algorithm>

#include "app/scene_names.hpp"
#include "data/app_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/dropdown.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "scenes/scene_table.hpp"
#include "screens/hold_to_confirm.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/reset_confirmation.hpp"
#include "screens/settings_sound_switch.hpp"
#include "screens/settings_view.hpp"
#include "screens/start_button_animation.hpp"
#include "screens/title_animation.hpp"
#include "screens/ui_safe_area.hpp"
#include "templates/gate.hpp"
#include "templates/page_sky.hpp"
#include "templates/sound_button.hpp"
#include "templates/sound_sources.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

using palette::kPlum;

// Returns the label it was given, so the call can wrap ui::label and its result can still be
// stored, as for the sound caption.
engine::Label& outlined(engine::Label& l, float width = 3) {
  l.outlineWidth = width;
  l.outlineColor = kPlum;
  return l;
}

/// A wide pill button with the text of `textId` in white.
GameObject& pill(engine::World& w, const std::string& name, GameObject& parent, Vec2 offset, Vec2 size,
                 const std::string& colour, const std::string& textId, std::function<void()> onClick) {
  // `colour` is the end of the art name, so it must match an existing pill image. The offset
  // counts from the middle of the parent's top edge. The font size is 30% of the height: a pill
  // 140 high gets 42, one 110 high gets 33.
  return ui::textButton(w, name, parent, {0.5f, 0}, offset, size, "art/ui/buttons/button_pill_" + colour, textId,
                        int(size.y * 0.3f), std::move(onClick));
}

/// The same on the long pill (five times as wide as high), which keeps its height in a tight
/// window: the text gets the pill's face, clear of its round ends.
GameObject& longPill(engine::World& w, const std::string& name, GameObject& parent, Vec2 offset, Vec2 size,
                     const std::string& colour, const std::string& textId, std::function<void()> onClick) {
  GameObject& button = ui::textButton(w, name, parent, {0.5f, 0}, offset, size,
                                      "art/ui/buttons/button_pill_wide_" + colour, textId, int(size.y * 0.34f),
                                      std::move(onClick));
  const float height = std::min(size.y, size.x / 5);
  if (GameObject* label = button.findChild("Label"))
    if (auto* rect = label->getComponent<engine::RectTransform>())
      rect->size = {height * 5 - height * 0.8f, height * 0.7f};
  return button;
}

/// The reset's second question over the whole screen: hold the button while its ring fills (the
/// grown-ups' gate follows). A tap beside the window or its close button cancels.
game::ResetConfirmation& buildResetConfirmation(engine::World& w, GameObject& canvas) {
  GameObject& root = ui::fill(w, "ResetConfirmation", canvas);
  auto& confirmation = root.addComponent<game::ResetConfirmation>();
  engine::Ref<game::ResetConfirmation> ref(&confirmation);
  const auto cancel = [ref] {
    if (ref) ref->Hide();
  };

  GameObject& panel = ui::fill(w, "ResetConfirmPanel", root);
  GameObject& dim = ui::fill(w, "ResetConfirmDim", panel);
  ui::image(dim, "art/ui/panels/panel_dim").preserveAspect = false;
  ui::button(dim, cancel);

  GameObject& window = ui::rect(w, "ResetConfirmWindow", panel, {0.5f, 0.5f}, {0, 0}, {600, 700});
  ui::image(window, "art/ui/panels/panel_window");  // taps on the window itself do nothing
  // The title on the window's strip, clear of the close button on its corner.
  GameObject& title = ui::rect(w, "ResetConfirmTitle", window, {0.5f, 0}, {0, 90}, {440, 60});
  ui::label(title, game::Language::Of(w).GetText("settings.reset.confirm.title"), 40, kPlum).shrinkToFit = true;
  // Long instructions take two lines rather than shrinking.
  GameObject& hint = ui::rect(w, "ResetConfirmHint", window, {0.5f, 0}, {0, 195}, {500, 84});
  auto& hintLabel = ui::label(hint, game::Language::Of(w).GetText("settings.reset.confirm.hold"), 26, kPlum);
  hintLabel.maxWidth = 500;
  hintLabel.shrinkToFit = true;

  GameObject& holdObject = ui::rect(w, "ResetHoldButton", window, {0.5f, 0}, {0, 400}, {260, 260});
  ui::image(ui::fill(w, "RingFrame", holdObject), "art/ui/hud/hero_gauge_frame");
  auto& ring = ui::image(ui::fill(w, "Ring", holdObject), "art/ui/hud/hero_gauge_fill");
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = engine::FillOrigin::Top;
  ring.fillAmount = 0;
  ui::image(ui::rect(w, "Disc", holdObject, {0.5f, 0.5f}, {0, 0}, {150, 150}), "art/ui/buttons/button_round_yellow");
  ui::button(holdObject);  // the press tint; holding is the component's
  auto& hold = holdObject.addComponent<game::HoldToConfirm>();
  hold.ring = &ring;
  GameObject& caption = ui::rect(w, "ResetHoldCaption", window, {0.5f, 0}, {0, 598}, {440, 56});
  outlined(ui::label(caption, game::Language::Of(w).GetText("settings.reset"), 36, Color::white())).shrinkToFit = true;

  GameObject& close = ui::rect(w, "ResetConfirmCloseButton", window, {1, 0}, {-30, 30}, {120, 120});
  ui::image(close, "art/ui/buttons/button_close");
  ui::button(close, cancel);

  confirmation.panel = &panel;
  confirmation.hold = &hold;
  panel.setActive(false);
  return confirmation;
}

/// The switches of the three kinds of sound in a row across the window (y 286..424 of it): a round
/// button each, its name under it (shrunk, then on two lines, where a language needs it).
void buildSoundSwitches(engine::World& w, GameObject& window, engine::AudioSource* click) {
  const struct {
    const char* name;
    engine::SoundGroup group;
    const char* art;
    const char* textId;
    float x;
  } switches[] = {
      {"MusicSwitch", engine::SoundGroup::Music, "music", "settings.music", -170},
      {"EffectsSwitch", engine::SoundGroup::Effects, "effects", "settings.effects", 0},
      {"VoiceSwitch", engine::SoundGroup::Voice, "voice", "settings.voices", 170},
  };
  for (const auto& s : switches) {
    GameObject& button = ui::rect(w, s.name, window, {0.5f, 0}, {s.x, 328}, {84, 84});
    auto& icon = ui::image(button, "");
    auto& toggle = button.addComponent<game::SettingsSoundSwitch>();
    toggle.group = s.group;
    toggle.icon = &icon;
    toggle.onIcon = std::string("art/ui/buttons/button_") + s.art + "_on";
    toggle.offIcon = std::string("art/ui/buttons/button_") + s.art + "_off";
    toggle.clickSound = click;
    toggle.Refresh();
    engine::Ref<game::SettingsSoundSwitch> ref(&toggle);
    ui::button(button, [ref] {
      if (ref) ref->OnClick();
    });
    GameObject& caption = ui::rect(w, std::string(s.name) + "Caption", window, {0.5f, 0}, {s.x, 398}, {164, 52});
    auto& label = ui::label(caption, game::Language::Of(w).GetText(s.textId), 22, kPlum);
    label.maxWidth = 164;
    label.shrinkToFit = true;
  }
}

}  // namespace

void buildSettingsScene(engine::World& world, engine::Scene&) {
  engine::World& w = world;
  const game::AppSettings addresses = game::AppSettings::Load(w.resources());
  buildPageSky(w);

  GameObject& canvas = ui::canvas(w, "SettingsCanvas");
  GameObject& safe = ui::fill(w, "SafeArea", canvas);
  safe.addComponent<game::UISafeArea>();

  GameObject& viewObject = w.createObject("SettingsView");
  auto& view = viewObject.addComponent<game::SettingsView>();
  engine::Ref<game::SettingsView> ref(&view);
  auto call = [ref](void (game::SettingsView::*op)()) {
    return [ref, op] {
      if (ref) (ref.get()->*op)();
    };
  };
  view._policyLink = addresses.Address(game::AppAddress::PrivacyPolicy);
  view.clickSound = &sound(viewObject, "sounds/click");

  // Beside the sound button's corner, narrow enough that a long word ("Einstellungen") shrinks
  // rather than running into it.
  GameObject& title = ui::rect(w, "Title", safe, {0.5f, 0}, {0, 190}, {420, 100});
  outlined(ui::label(title, game::Language::Of(world).GetText("ui.settings"), 64, Color::white()), 5).shrinkToFit =
      true;
  title.addComponent<game::TitleAnimation>();

  // The grown-ups' window.
  GameObject& window = ui::rect(w, "Window", safe, {0.5f, 0.5f}, {0, -48}, {600, 700});
  ui::image(window, "art/ui/panels/panel_window");
  window.addComponent<game::StartButtonAnimation>().showDelay = 0.15f;
  // The window's title strip is y 14..125, its inner frame y 163..637 (inside its lines).
  GameObject& heading = ui::rect(w, "Heading", window, {0.5f, 0}, {0, 72}, {500, 80});
  ui::label(heading, game::Language::Of(world).GetText("settings.parents"), 44, kPlum);
  GameObject& languageCaption = ui::rect(w, "LanguageCaption", window, {0.5f, 0}, {0, 184}, {480, 32});
  ui::label(languageCaption, game::Language::Of(world).GetText("settings.language"), 26, kPlum);

  GameObject& dropdownObject = longPill(w, "LanguageDropdown", window, {0, 240}, {420, 84}, "blue", "", {});
  auto& dropdown = dropdownObject.addComponent<engine::Dropdown>();
  for (const auto& code : view.languages) dropdown.options.push_back(game::Language::Of(world).GetText("lang." + code));
  dropdown.captionText = dropdownObject.getComponentInChildren<engine::Label>();
  engine::Ref<engine::Dropdown> dropdownRef(&dropdown);
  dropdownObject.getComponent<engine::Button>()->addOnClick([dropdownRef] {
    if (dropdownRef) dropdownRef->Toggle();
  });
  dropdown.onValueChanged = [ref](int) {
    if (ref) ref->OnLanguageClick();
  };
  view.dropdown = &dropdown;

  buildSoundSwitches(w, window, view.clickSound.get());

  longPill(w, "PrivacyButton", window, {0, 470}, {420, 84}, "green", "settings.privacy",
           call(&game::SettingsView::OnClickPolicy));
  longPill(w, "ResetButton", window, {0, 560}, {420, 84}, "yellow", "settings.reset",
           call(&game::SettingsView::OnResetClick));
  GameObject& resetNote = ui::rect(w, "ResetNote", window, {0.5f, 0}, {0, 622}, {480, 26});
  ui::label(resetNote, game::Language::Of(world).GetText("settings.reset.text"), 22, kPlum).shrinkToFit = true;

  // The parents' corner: play time, the daily limit and the switches of the game's behaviour.
  GameObject& corner = pill(w, "ParentsCornerButton", safe, {0, 1014}, {460, 120}, "blue", "parents.corner",
                            call(&game::SettingsView::OnParentsCornerClick));
  corner.addComponent<game::StartButtonAnimation>().showDelay = 0.3f;

  // The sound button in the corner, as on the start menu.
  GameObject& soundButton = ui::soundButton(w, safe, {1, 0}, {-85, 85}, view.clickSound.get());
  soundButton.addComponent<game::StartButtonAnimation>().showDelay = 0.4f;

  GameObject& back = ui::rect(w, "BackButton", safe, {0.5f, 1}, {0, -118}, {150, 150});
  ui::image(back, "art/ui/buttons/button_back");
  ui::button(back, call(&game::SettingsView::OnBackClick));
  back.addComponent<game::StartButtonAnimation>().showDelay = 0.5f;
  GameObject& backCaption = ui::rect(w, "Caption", back, {0.5f, 1}, {0, 5}, {300, 50});
  outlined(ui::label(backCaption, game::Language::Of(world).GetText("ui.back"), 30, Color::white()));

  // The dropdown's list: every language on a pill, two columns, over a dimmed page.
  GameObject& list = ui::fill(w, "LanguageList", canvas);
  ui::image(list, "art/ui/panels/panel_dim").preserveAspect = false;
  ui::button(list, [dropdownRef] {
    if (dropdownRef) dropdownRef->Hide();
  });
  for (size_t i = 0; i < view.languages.size(); ++i) {
    const int row = int(i) / 2, column = int(i) % 2;
    const Vec2 at{column == 0 ? -170.0f : 170.0f, 230.0f + float(row) * 130};
    GameObject& entry = pill(w, "Language_" + view.languages[i], list, at, {320, 110}, column == 0 ? "blue" : "green",
                             "lang." + view.languages[i], [dropdownRef, i] {
                               if (dropdownRef) dropdownRef->Select(int(i));
                             });
    entry.getComponentInChildren<engine::Label>()->fontSize = 34;
  }
  list.setActive(false);
  dropdown.list = &list;

  // Above the list, under the gate that it asks in its turn.
  view.resetConfirmation = &buildResetConfirmation(w, canvas);
  view.parentalGate = &buildSceneGate(w, canvas);
  view.resetConfirmation->parentalGate = view.parentalGate;
}

}  // namespace scenes
