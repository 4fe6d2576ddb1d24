// The brick-kind intro cards, above everything else of the game scene: a dimmed backdrop and
// one card for each kind whose template names one (HEAVY, ICE, STICKY, STINKY), with a brick of
// that kind, a title, a line of text and a close button.
#include "data/brick_kind.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/intros_view.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

using palette::kPlum;

GameObject& card(GameScene& s, GameObject& parent, const game::BrickIntroCard& intro,
                 const engine::Ref<game::IntrosView>& view) {
  engine::World& w = s.world;
  GameObject& c = ui::rect(w, "Card" + intro.id, parent, {0.5f, 0.5f}, {0, -20}, {620, 780});
  ui::image(c, "art/ui/panels/panel_window");
  ui::image(ui::rect(w, "Brick", c, {0.5f, 0}, {0, 270}, {320, 160}), intro.art);
  ui::text(ui::rect(w, "Title", c, {0.5f, 0}, {0, 90}, {540, 90}), intro.titleId, 56);
  ui::text(ui::rect(w, "Text", c, {0.5f, 0}, {0, 470}, {520, 220}), intro.textId, 38).maxWidth = 520;
  ui::textButton(w, "CloseButton", c, {0.5f, 1}, {0, -110}, {300, 120}, "art/ui/buttons/button_pill_green", "ui.ok", 48,
                 [view] {
                   if (view) view->OnClose();
                 });
  c.setActive(false);
  return c;
}

}  // namespace

void buildIntroCards(GameScene& s) {
  engine::World& w = s.world;
  GameObject& root = ui::fill(w, "IntroCards", *s.canvas);
  auto& view = root.addComponent<game::IntrosView>();
  engine::Ref<game::IntrosView> ref = &view;

  GameObject& backdrop = ui::fill(w, "Backdrop", root);
  ui::image(backdrop, "", palette::kDim);
  view.background = &backdrop;
  view.swooshSound = &sound(root, "sounds/swoosh");
  for (const game::BrickIntroCard& intro : game::BrickKinds::Of(w).IntroCards())
    view.cards.push_back({intro.id, &card(s, root, intro, ref)});
}

}  // namespace scenes
