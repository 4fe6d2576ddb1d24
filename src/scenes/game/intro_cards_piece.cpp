// The brick-kind intro cards, above everything else of the game scene: a dimmed backdrop and
// one card per kind (HEAVY, ICE, STICKY, STINKY) with the brick, a title, a line of text and a
// close button.
#include <cctype>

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

// Builds one card and returns it hidden, for the caller to store in the view. The kind names the
// object and, in lower case, selects the texts: HEAVY gives CardHEAVY, intro.heavy.title and
// intro.heavy.text.
GameObject& card(GameScene& s, GameObject& parent, const std::string& kind, const std::string& brickArt,
                 const engine::Ref<game::IntrosView>& view) {
  engine::World& w = s.world;
  GameObject& c = ui::rect(w, "Card" + kind, parent, {0.5f, 0.5f}, {0, -20}, {620, 780});
  ui::image(c, "art/ui/panels/panel_window");
  ui::image(ui::rect(w, "Brick", c, {0.5f, 0}, {0, 270}, {320, 160}), brickArt);

  std::string lower = kind;
  // tolower is undefined for negative values other than EOF, so a possibly signed char goes
  // through unsigned char first.
  for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  ui::text(ui::rect(w, "Title", c, {0.5f, 0}, {0, 90}, {540, 90}), "intro." + lower + ".title", 56);
  ui::text(ui::rect(w, "Text", c, {0.5f, 0}, {0, 470}, {520, 220}), "intro." + lower + ".text", 38).maxWidth = 520;
  // The lambda keeps its own copy of the reference, since the parameter is gone by the time of a
  // press, and tests it before calling OnClose.
  ui::textButton(w, "CloseButton", c, {0.5f, 1}, {0, -110}, {300, 120}, "art/ui/buttons/button_pill_green", "ui.ok", 48,
                 [view] { if (view) view->OnClose(); });
  c.setActive(false);
  return c;
}

}  // namespace

void buildIntroCards(GameScene& s) {
  engine::World& w = s.world;
  GameObject& root = ui::fill(w, "IntroCards", *s.canvas);
  auto& view = root.addComponent<game::IntrosView>();
  engine::Ref<game::IntrosView> ref = &view;

  // Created before the cards, so that as the earlier sibling it is drawn behind them.
  GameObject& backdrop = ui::fill(w, "Backdrop", root);
  ui::image(backdrop, "", palette::kDim);
  view.background = &backdrop;
  view.swooshSound = &sound(root, "sounds/swoosh");
  view.heavy = &card(s, root, "HEAVY", "art/bricks/brick_heavy", ref);
  // The picture is passed separately because its name need not match the kind: ICE shows
  // brick_slippery but reads intro.ice texts.
  view.ice = &card(s, root, "ICE", "art/bricks/brick_slippery", ref);
  view.sticky = &card(s, root, "STICKY", "art/bricks/brick_sticky", ref);
  view.stinky = &card(s, root, "STINKY", "art/bricks/brick_stinky", ref);
}

}  // namespace scenes
