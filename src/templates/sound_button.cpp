/*
 * Assembles the button from the ui builders and gives its icon, caption label and click source to
 * a SoundButtonView, which the press handler then calls.
 */
#include "templates/sound_button.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/text/label.hpp"
#include "screens/sound_button_view.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"

namespace scenes::ui {

engine::GameObject& soundButton(engine::World& world, engine::GameObject& parent, engine::Vec2 anchor,
                                engine::Vec2 offset, engine::AudioSource* click) {
  engine::GameObject& button = rect(world, "SoundButton", parent, anchor, offset, {120, 120});
  auto& icon = image(button, "art/ui/buttons/button_sound_on");
  auto& view = button.addComponent<game::SoundButtonView>();
  view.icon = &icon;
  view.clickSound = click;
  // A button 85 px from the screen's edge keeps its caption's box inside the screen.
  engine::GameObject& caption = rect(world, "Caption", button, {0.5f, 1.0f}, {0, 30}, {150, 56});
  // The caption's box is centred 30 px below the button's bottom edge and is 56 px high, so it
  // starts 2 px under the button.
  auto& label = ui::label(caption, "", 24, engine::Color::white());
  label.outlineWidth = 2;
  label.outlineColor = palette::kPlum;
  view.text = &label;
  // The handler keeps a Ref and tests it before the call, so a press with the view gone does
  // nothing.
  engine::Ref<game::SoundButtonView> ref(&view);
  ui::button(button, [ref] {
    if (ref) ref->OnSoundClick();
  });
  return button;
}

}  // namespace scenes::ui
