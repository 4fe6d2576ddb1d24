// The pause button of the in-run interface (top right, under the score) and the pause screen:
// a dimmed backdrop and a window with a big "Continue" button and, below it, "Play again",
// "Home" and "My bricks", and the sound button under the window. The play screen's back key reaches the screen through the scene's
// `showPause` event.
//
// Canvas values are pixels of the 720 x 1280 screen (y down).
#include "app/game_event.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/pause_view.hpp"
#include "templates/sound_button.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// A round button with its caption under it, in a box `caption` pixels large just below it.
GameObject& choice(engine::World& w, GameObject& panel, const std::string& name, const std::string& art,
                   const std::string& textId, Vec2 at, float size, Vec2 caption, int fontSize,
                   std::function<void()> onClick) {
  GameObject& button = ui::rect(w, name, panel, {0.5f, 0}, at, {size, size});
  ui::image(button, art);
  ui::button(button, std::move(onClick));
  ui::text(ui::rect(w, "Caption", panel, {0.5f, 0}, {at.x, at.y + size / 2 + 4 + caption.y / 2}, caption), textId,
           fontSize)
      .maxWidth = caption.x;
  return button;
}

}  // namespace

void buildPauseButton(GameScene& s) {
  GameObject& button = ui::rect(s.world, "PauseButton", *s.gamePlayUI, {1, 0}, {-85, 245}, {120, 120});
  ui::image(button, "art/ui/buttons/button_pause");
  // The pause screen adds its Show. Not visited by the focus: in play the keys and the pad are
  // the brick's, and the back key (the pad's B) pauses.
  ui::button(button).focusable = false;
  s.pauseButton = &button;
}

void buildPauseScreen(GameScene& s) {
  engine::World& w = s.world;
  if (!s.showPause) s.showPause = std::make_shared<game::GameEvent>("showPause");
  GameObject& root = ui::fill(w, "Pause", *s.canvas);

  GameObject& backdrop = ui::fill(w, "PauseBackground", root);
  ui::image(backdrop, "", palette::kDim);

  GameObject& panel = ui::rect(w, "PausePanel", root, {0.5f, 0.5f}, {0, -20}, {600, 700});
  ui::image(panel, "art/ui/panels/panel_window");
  auto& view = panel.addComponent<game::PauseView>();
  engine::Ref<game::PauseView> ref = &view;
  view.backGround = &backdrop;
  view.pauseButton = s.pauseButton;
  view.clickSound = &sound(root, "sounds/click");

  // The child's sound switch, the same as the start menu's, on the backdrop under the window: it
  // shows and hides with the screen.
  ui::soundButton(w, backdrop, {0.5f, 1}, {0, -190}, view.clickSound.get());

  ui::text(ui::rect(w, "Title", panel, {0.5f, 0}, {0, 76}, {540, 90}), "pause.title", 56, Color::white());

  auto call = [ref](void (game::PauseView::*operation)()) {
    return [ref, operation] {
      if (ref) (ref.get()->*operation)();
    };
  };
  // Everything inside the window's inner frame (x 47..553, y 163..637): the captions of the
  // three small buttons take two lines where they need them.
  choice(w, panel, "ResumeButton", "art/ui/buttons/button_play", "ui.resume", {0, 265}, 190, {440, 56}, 40,
         call(&game::PauseView::OnClose));
  choice(w, panel, "PauseRestartButton", "art/ui/buttons/button_retry", "ui.restart", {-165, 490}, 130, {160, 76}, 28,
         call(&game::PauseView::OnRestart));
  choice(w, panel, "PauseHomeButton", "art/ui/buttons/button_home", "ui.home", {0, 490}, 130, {160, 76}, 28,
         call(&game::PauseView::OnHome));
  choice(w, panel, "PauseRewardsButton", "art/ui/buttons/button_rewards", "ui.rewards", {165, 490}, 130, {160, 76}, 28,
         call(&game::PauseView::OnRewards));


  if (auto* b = s.pauseButton ? s.pauseButton->getComponent<engine::Button>() : nullptr)
    b->addOnClick(call(&game::PauseView::Show));

  // The play screen's back key asks for the pause screen through the scene event.
  auto& listener = root.addComponent<game::GameEventsListener>();
  listener.gameEvent = s.showPause;
  listener.response.push_back(call(&game::PauseView::Show));
}

}  // namespace scenes
