// The stand-in page that "06_Settings" shows until its screen is built: a
// friendly panel with a title and a back button that returns to the game scene.
#include "app/back_to_game.hpp"
#include "app/scene_names.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "scenes/scene_builders.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

// Builds from back to front: camera, sky, panel with title and icon, then the back logic and its
// button. The page looks up `titleId` and "ui.back" once, while it is built, so the labels hold
// finished text and not the ids. `sceneName` is only handed on to BackToGame.
void detail::buildPlaceholderPage(engine::World& world, const std::string& sceneName, const std::string& titleId,
                                  const std::string& iconArt) {
  const engine::Color plum = palette::kPlum;
  engine::GameObject& cameraObject = world.createObject("PageCamera");
  cameraObject.transform().setLocalPosition({0, 0, -10});
  // fromHex gives an optional-like result that is dereferenced unchecked, so the literal has to
  // stay a colour it can parse.
  cameraObject.addComponent<engine::Camera>().backgroundColor = *engine::Color::fromHex("#bfe6f7");

  engine::GameObject& canvas = ui::canvas(world, "PageCanvas");
  engine::GameObject& sky = ui::fill(world, "Sky", canvas);
  // The sky may stretch out of proportion, so that it fills the whole canvas.
  ui::image(sky, "art/scenery/sky").preserveAspect = false;

  engine::GameObject& panel = ui::rect(world, "Panel", canvas, {0.5f, 0.5f}, {0, -40}, {600, 700});
  ui::image(panel, "art/ui/panels/panel_window");
  engine::GameObject& title = ui::rect(world, "Title", panel, {0.5f, 0}, {0, 110}, {520, 80});
  ui::label(title, game::Language::GetText(titleId), 52, plum);
  engine::GameObject& icon = ui::rect(world, "Icon", panel, {0.5f, 0.5f}, {0, 40}, {240, 240});
  // The icon is decoration and takes no pointer hits.
  ui::image(icon, iconArt).raycastTarget = false;

  auto& back = canvas.addComponent<game::BackToGame>();
  back.sceneName = sceneName;
  auto& click = canvas.addComponent<engine::AudioSource>();
  // Without an audio service the source simply has no clip; it is still handed to BackToGame, so
  // the page builds either way.
  if (auto* audio = world.findService<engine::Audio>()) click.setClip(audio->clip("sounds/click"));
  back.clickSound = &click;

  engine::GameObject& button = ui::rect(world, "BackButton", canvas, {0.5f, 1}, {0, -190}, {170, 170});
  ui::image(button, "art/ui/buttons/button_back");
  engine::Ref<game::BackToGame> ref(&back);
  ui::button(button, [ref] { if (ref) ref->OnBackClick(); });
  // The caption is a child of the button, so it moves with it.
  engine::GameObject& caption = ui::rect(world, "Caption", button, {0.5f, 1}, {0, 5}, {300, 50});
  auto& label = ui::label(caption, game::Language::GetText("ui.back"), 30, engine::Color::white());
  label.outlineWidth = 3;
  label.outlineColor = plum;
}

}  // namespace scenes
