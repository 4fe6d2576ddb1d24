// "09_Credits": who made the game, and the way back to the start menu.
#include "app/back_button.hpp"
#include "app/check_framework.hpp"
#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/scene_table.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

void buildCreditsScene(engine::World& w, engine::Scene&) {
  w.createObject("CheckFramework").addComponent<game::CheckFramework>();
  engine::GameObject& canvas = ui::canvas(w, "CreditsCanvas", 10);
  ui::image(ui::fill(w, "Background", canvas), "", palette::kCream);
  const engine::Color cocoa = palette::kCocoa;
  // Anchors are shares of the 720 x 1280 canvas, y down: 0.3 puts the title's centre at y 384, so
  // its 140 pixels end at 454, above the names' box, which spans 490 to 790.
  ui::label(ui::rect(w, "Title", canvas, {0.5f, 0.3f}, {0, 0}, {640, 140}), "Brick Tower", 88, cocoa);
  ui::label(ui::rect(w, "Made", canvas, {0.5f, 0.5f}, {0, 0}, {640, 300}), "Velmora\nMarrowby", 56, cocoa);
  // Centred 100 pixels in from the top left corner, so the 140-pixel square covers 30 to 170 on
  // both axes.
  engine::GameObject& back = ui::rect(w, "BackButton", canvas, {0, 0}, {100, 100}, {140, 140});
  ui::image(back, "art/ui/buttons/button_back");
  auto& button = back.addComponent<game::BackButton>();
  button.currentScene = game::SceneNames::Credits;
  button.clickSound = &sound(back, "sounds/click");
  // The handler holds a Ref and tests it at each press; once it tests false, a press does nothing.
  engine::Ref<game::BackButton> ref = &button;
  ui::button(back, [ref] {
    if (ref) ref->OnBack();
  });
}

}  // namespace scenes
