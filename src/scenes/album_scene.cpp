// "12_Album", the tower album, opened from the rewards tower: a sky, the title, one picture of a
// finished tower large in a frame with its date, height and bricks under it, arrows on either
// side to leaf, the back button (to the rewards tower) and, for a grown-up, the button that
// saves the picture through the gate. An empty album shows a friendly line instead. Canvas
// values are pixels of the 720 x 1280 screen (y down).
#include "app/scene_names.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "rewards/album_view.hpp"
#include "scenes/scene_table.hpp"
#include "screens/mb_gate_view.hpp"
#include "templates/gate.hpp"
#include "templates/page_sky.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The picture is the play camera's 9:16 view; shown at this size in a frame this much larger.
constexpr Vec2 kPictureSize{378, 672};
constexpr float kFrameBorder = 14;
constexpr float kPictureCentreY = 500;

engine::Label& albumOutlined(engine::Label& label, float width = 3) {
  label.outlineWidth = width;
  label.outlineColor = palette::kPlum;
  return label;
}

}  // namespace

void buildAlbumScene(engine::World& world, engine::Scene&) {
  engine::World& w = world;
  PageSkyLook look;
  look.clouds = false;
  buildPageSky(w, look);

  GameObject& canvas = ui::canvas(w, "AlbumCanvas");
  auto& view = canvas.addComponent<game::AlbumView>();
  view.clickSound = &sound(canvas, "sounds/click");
  engine::Ref<game::AlbumView> ref(&view);
  auto call = [ref](void (game::AlbumView::*op)()) {
    return [ref, op] {
      if (ref) (ref.get()->*op)();
    };
  };

  GameObject& title = ui::rect(w, "AlbumTitle", canvas, {0.5f, 0}, {0, 80}, {680, 100});
  albumOutlined(ui::text(title, "album.title", 64, *Color::fromHex("#ffd84a")), 4).maxWidth = 660;

  // The page: the picture in its frame, its facts, the save button.
  GameObject& page = ui::fill(w, "AlbumPage", canvas);
  const Vec2 frameSize{kPictureSize.x + 2 * kFrameBorder, kPictureSize.y + 2 * kFrameBorder};
  GameObject& frame = ui::rect(w, "AlbumFrame", page, {0.5f, 0}, {0, kPictureCentreY}, frameSize);
  ui::image(frame, "", palette::kPlum).raycastTarget = false;
  GameObject& pictureObject = ui::rect(w, "AlbumPicture", frame, {0.5f, 0.5f}, {0, 0}, kPictureSize);
  auto& picture = ui::image(pictureObject, "", Color::white());
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  view.picture = &picture;

  const float factsY = kPictureCentreY + frameSize.y / 2 + 36;
  GameObject& date = ui::rect(w, "AlbumDate", page, {0.5f, 0}, {0, factsY}, {600, 50});
  view.date = &albumOutlined(ui::label(date, "", 32, Color::white()));
  GameObject& height = ui::rect(w, "AlbumHeight", page, {0.5f, 0}, {-150, factsY + 58}, {290, 56});
  view.height = &albumOutlined(ui::label(height, "", 38, *Color::fromHex("#ffd84a")));
  GameObject& bricks = ui::rect(w, "AlbumBricks", page, {0.5f, 0}, {150, factsY + 58}, {290, 56});
  view.bricks = &albumOutlined(ui::label(bricks, "", 38, *Color::fromHex("#ffd84a")));

  ui::textButton(w, "AlbumSaveButton", page, {1, 1}, {-200, -150}, {320, 120}, "art/ui/buttons/button_pill_green",
                 "album.save", 34, call(&game::AlbumView::OnSave));
  GameObject& saved = ui::rect(w, "AlbumSaved", page, {0.5f, 1}, {0, -268}, {680, 50});
  auto& savedLabel = albumOutlined(ui::label(saved, "", 26, Color::white()), 2);
  savedLabel.maxWidth = 680;
  view.saved = &savedLabel;
  view.page = &page;

  // Leafing: on either side of the picture, over its frame's edge.
  GameObject& previous = ui::rect(w, "AlbumPrevious", canvas, {0, 0}, {70, kPictureCentreY}, {120, 120});
  ui::image(previous, "art/ui/buttons/button_previous");
  ui::button(previous, call(&game::AlbumView::OnPrevious));
  view.previous = &previous;
  GameObject& next = ui::rect(w, "AlbumNext", canvas, {1, 0}, {-70, kPictureCentreY}, {120, 120});
  ui::image(next, "art/ui/buttons/button_next");
  ui::button(next, call(&game::AlbumView::OnNext));
  view.next = &next;

  GameObject& empty = ui::rect(w, "AlbumEmpty", canvas, {0.5f, 0}, {0, kPictureCentreY}, {600, 260});
  auto& emptyLabel = albumOutlined(ui::text(empty, "album.empty", 44, Color::white()), 4);
  emptyLabel.maxWidth = 600;
  view.empty = &empty;

  GameObject& back = ui::rect(w, "BackButton", canvas, {0, 1}, {120, -150}, {170, 170});
  ui::image(back, "art/ui/buttons/button_back");
  ui::button(back, call(&game::AlbumView::OnBack));
  GameObject& caption = ui::rect(w, "BackCaption", back, {0.5f, 1}, {0, 5}, {240, 50});
  albumOutlined(ui::text(caption, "ui.back", 30, Color::white()));

  view.parentalGate = &buildSceneGate(w, canvas);
}

}  // namespace scenes
