// "07_Languages": every language on a pill button and a back button, both leading back to the
// settings screen. Canvas pixels of the 720 x 1280 screen (y down).
#include "engine/render/camera.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "scenes/scene_table.hpp"
#include "screens/languages_view.hpp"
#include "screens/start_button_animation.hpp"
#include "screens/ui_safe_area.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

void buildLanguagesScene(engine::World& w, engine::Scene&) {
  using engine::Color;
  using engine::GameObject;
  const Color plum = palette::kPlum;
  GameObject& cameraObject = w.createObject("PageCamera");
  cameraObject.transform().setLocalPosition({0, 0, -10});
  cameraObject.addComponent<engine::Camera>().backgroundColor = *Color::fromHex("#bfe6f7");

  GameObject& canvas = ui::canvas(w, "LanguagesCanvas");
  // The sky hangs on the canvas itself and stretches to fill it without keeping its proportions,
  // while the title and the buttons go under the safe area.
  ui::image(ui::fill(w, "Sky", canvas), "art/scenery/sky").preserveAspect = false;
  GameObject& safe = ui::fill(w, "SafeArea", canvas);
  safe.addComponent<game::UISafeArea>();
  auto& view = safe.addComponent<game::LanguagesView>();
  engine::Ref<game::LanguagesView> ref(&view);

  GameObject& title = ui::rect(w, "Title", safe, {0.5f, 0}, {0, 110}, {620, 90});
  auto& titleLabel = ui::label(title, game::Language::Of(w).GetText("languages.title"), 56, Color::white());
  titleLabel.outlineWidth = 4;
  titleLabel.outlineColor = plum;

  const auto& codes = game::Language::Of(w).supportedLanguages;
  for (size_t i = 0; i < codes.size(); ++i) {
    const std::string code = codes[i];
    // Two columns filled left to right, in the order of the language list. Index 3 gives row 1,
    // column 1, so its centre is at x 170, y 355. Rows 125 apart leave 15 pixels between buttons
    // 110 high; an odd last language stands alone on the left.
    const int row = int(i) / 2, column = int(i) % 2;
    GameObject& button = ui::rect(w, "Language_" + code, safe, {0.5f, 0},
                                  {column == 0 ? -170.0f : 170.0f, 230.0f + float(row) * 125}, {320, 110});
    ui::image(button, column == 0 ? "art/ui/buttons/button_pill_blue" : "art/ui/buttons/button_pill_green");
    // The handler keeps its own copy of the code, so it does not depend on the loop's variables.
    ui::button(button, [ref, code] {
      if (ref) ref->OnLanguageClick(code);
    });
    button.addComponent<game::StartButtonAnimation>().showDelay = 0.05f * float(i);
    GameObject& caption = ui::rect(w, "Caption", button, {0.5f, 0.5f}, {0, -4}, {270, 70});
    auto& l = ui::label(caption, game::Language::Of(w).GetText("lang." + code), 34, Color::white());
    l.outlineWidth = 3;
    l.outlineColor = plum;
  }

  // Placed from the bottom edge, while the rows grow from the top. Its upper edge is 195 pixels
  // up, at y 1085 when the safe area is the full 1280 high; a seventh row ends at 1035, an eighth
  // would run into it.
  GameObject& back = ui::rect(w, "BackButton", safe, {0.5f, 1}, {0, -120}, {150, 150});
  ui::image(back, "art/ui/buttons/button_back");
  ui::button(back, [ref] {
    if (ref) ref->OnBackClicked();
  });
}

}  // namespace scenes
