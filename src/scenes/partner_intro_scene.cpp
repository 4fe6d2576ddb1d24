// "03_PartnerIntro": the second intro scene, which nothing in the game opens.
#include "app/check_framework.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/scene_table.hpp"
#include "screens/intro_view.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

using palette::kCocoa;
using palette::kCream;

// A still page: one logo and the skip button, with no animator or sounds. Unlike the first intro's
// view, this one is handed no logo or sound pointers; the skip click is the one call made on it
// here.
void buildPartnerIntroScene(engine::World& w, engine::Scene&) {
  w.createObject("CheckFramework").addComponent<game::CheckFramework>();
  engine::GameObject& canvas = ui::canvas(w, "PartnerIntroCanvas", 10);
  ui::image(ui::fill(w, "Background", canvas), "", kCream);
  ui::label(ui::rect(w, "Logo", canvas, {0.5f, 0.5f}, {0, 0}, {640, 200}), "Brick Tower", 96, kCocoa);
  auto& view = w.createObject("PartnerIntroView").addComponent<game::PartnerIntroView>();
  engine::GameObject& skip = ui::rect(w, "SkipButton", canvas, {1, 1}, {-100, -100}, {140, 140});
  ui::image(skip, "art/ui/buttons/button_next");
  // Captured by value and tested before the call, so the button does nothing once the view is
  // gone.
  engine::Ref<game::PartnerIntroView> partner = &view;
  ui::button(skip, [partner] {
    if (partner) partner->OnSkipClick();
  });
}

}  // namespace scenes
