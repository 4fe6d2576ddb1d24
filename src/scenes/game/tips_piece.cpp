// The two tip cards of the second and third runs, over a dimmed backdrop that keeps touches off
// the game: a window with a title, a picture, a line of advice and a "Got it!" button.
//
// Canvas values are pixels of the 720 x 1280 screen (y down).
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"
#include "tutorial/tips_view.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

GameObject& tipCard(engine::World& w, GameObject& parent, const std::string& name, int tip, const std::string& art,
                    const engine::Ref<game::TipsView>& view) {
  const std::string ids = "tip." + std::to_string(tip);
  GameObject& card = ui::rect(w, name, parent, {0.5f, 0.5f}, {0, -20}, {600, 700});
  ui::image(card, "art/ui/panels/panel_window");
  ui::text(ui::rect(w, "Title", card, {0.5f, 0}, {0, 76}, {540, 90}), ids + ".title", 52, Color::white());
  ui::image(ui::rect(w, "Picture", card, {0.5f, 0}, {0, 280}, {400, 260}), art).raycastTarget = false;
  ui::text(ui::rect(w, "Text", card, {0.5f, 0}, {0, 480}, {500, 130}), ids + ".text", 38).maxWidth = 500;
  ui::textButton(w, "TipCloseButton", card, {0.5f, 1}, {0, -95}, {300, 110}, "art/ui/buttons/button_pill_green",
                 "ui.ok", 48, [view] {
                   if (view) view->OnClose();
                 });
  card.setActive(false);
  return card;
}

}  // namespace

void buildTips(GameScene& s) {
  engine::World& w = s.world;
  GameObject& root = ui::fill(w, "Tips", *s.canvas);
  auto& view = root.addComponent<game::TipsView>();
  engine::Ref<game::TipsView> ref = &view;

  GameObject& backdrop = ui::fill(w, "TipsBackground", root);
  ui::image(backdrop, "", palette::kDim);
  view.background = &backdrop;
  view.buildWider = &tipCard(w, root, "BuildWider", 1, "art/ui/tips/tip_build_wider", ref);
  view.buildSlower = &tipCard(w, root, "BuildSlower", 2, "art/ui/tips/tip_build_slower", ref);
  view.showSound = &soundObject(root, "ShowSound", "sounds/swoosh");
  view.clickSound = &soundObject(root, "ClickSound", "sounds/click");
}

}  // namespace scenes
