// The two tip cards of the second and third runs, over a dimmed backdrop that keeps touches off
// the game: a window with a title, a picture, a line of advice and a "Got it!" button.
//
// Canvas values are pixels of the 720 x 1280 screen (y down).
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/text_id_helper.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"
#include "tutorial/tips_view.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

const Color kPlum = *Color::fromHex("#3b2a4a");

engine::Label& translated(GameObject& object, const std::string& id, int fontSize, Color color) {
  engine::Label& label = ui::label(object, "", fontSize, color);
  object.addComponent<game::TextIDHelper>().textID = id;
  return label;
}

GameObject& tipCard(engine::World& w, GameObject& parent, const std::string& name, int tip, const std::string& art,
                    const engine::Ref<game::TipsView>& view) {
  const std::string ids = "tip." + std::to_string(tip);
  GameObject& card = ui::rect(w, name, parent, {0.5f, 0.5f}, {0, -20}, {600, 700});
  ui::image(card, "art/ui/panels/panel_window");
  translated(ui::rect(w, "Title", card, {0.5f, 0}, {0, 76}, {540, 90}), ids + ".title", 52, Color::white());
  ui::image(ui::rect(w, "Picture", card, {0.5f, 0}, {0, 280}, {400, 260}), art).raycastTarget = false;
  engine::Label& text = translated(ui::rect(w, "Text", card, {0.5f, 0}, {0, 480}, {500, 130}), ids + ".text", 38, kPlum);
  text.maxWidth = 500;

  GameObject& ok = ui::rect(w, "TipCloseButton", card, {0.5f, 1}, {0, -95}, {300, 110});
  ui::image(ok, "art/ui/buttons/button_pill_green");
  engine::Label& okText = translated(ui::fill(w, "Label", ok), "ui.ok", 48, Color::white());
  okText.outlineWidth = 3;
  okText.outlineColor = kPlum;
  ui::button(ok, [view] { if (view) view->OnClose(); });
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
  ui::image(backdrop, "", Color{0.16f, 0.10f, 0.22f, 0.55f});  // also keeps taps off the game
  view.background = &backdrop;
  view.buildWider = &tipCard(w, root, "BuildWider", 1, "art/ui/tips/tip_build_wider", ref);
  view.buildSlower = &tipCard(w, root, "BuildSlower", 2, "art/ui/tips/tip_build_slower", ref);
  view.showSound = &soundObject(root, "ShowSound", "sounds/swoosh");
  view.clickSound = &soundObject(root, "ClickSound", "sounds/click");
}

}  // namespace scenes
