// "08_Reward", the rewards tower: every brick kind but the tutorial's stacked in a tall tower on
// a foundation, under a sky; the camera scrolls with the finger from y 2.88 up to the top brick,
// and the tower and its sky are as tall as the kinds need. The
// bricks are made while the scene is open, so each becomes a display brick (kinematic, idling);
// the ones not won yet get the lock. The canvas holds the title, the best height, a tap hint
// and the back button.
//
// World values are world units (a brick is 1 high at scale 1); canvas values are pixels of the
// 720 x 1280 screen (y down).
#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "audio/voice_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/templates.hpp"
#include "engine/text/label.hpp"
#include "data/brick_kind.hpp"
#include "rewards/rewards_tower_view.hpp"
#include "scenes/scene_table.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kBrickScale = 2.5f;   // display bricks are large: four fill the view
constexpr float kFirstBrickY = 2.6f;  // world units: the lowest brick stands on the foundation
// World units between bricks, room for the lock; at the foundation the third brick stands above
// the view, so that none is under the title.
constexpr float kBrickStep = 7.2f;
constexpr float kSway = 1.2f;                 // world units the bricks step left and right
constexpr float kCameraAboveTopBrick = 0.6f;  // world units: the camera's top limit
constexpr float kSkyAboveCamera = 14;         // world units: the sky reaches above the camera's top view
constexpr float kSkyBottom = -14;

/// The text of `textId`, outlined in plum.
engine::Label& outlined(GameObject& o, const std::string& textId, int size, Color color) {
  auto& label = ui::text(o, textId, size, color);
  label.outlineWidth = 4;
  label.outlineColor = palette::kPlum;
  return label;
}

// Builds the sky, the foundation and the tower; returns the camera's top limit.
float buildWorld(engine::World& world, GameObject& root) {
  GameObject& sky = world.createObject("Sky", &root);
  sky.transform().setLocalPosition({0, kSkyBottom, 40});
  auto& skySprite = sky.addComponent<engine::SpriteRenderer>();
  skySprite.setSprite("art/scenery/sky", engine::SpriteDef{{0.5f, 0}, 100});
  skySprite.sortingOrder = -100;
  GameObject& ground = world.createObject("Foundation", &root);
  ground.transform().setLocalPosition({0, 0, 10});
  auto& groundSprite = ground.addComponent<engine::SpriteRenderer>();
  groundSprite.setSprite("art/scenery/foundation_1", engine::SpriteDef{{0.5f, 1}, 100});
  groundSprite.size = Vec2{14, 2.4f};
  groundSprite.sortingOrder = -50;

  GameObject& tower = world.createObject("RewardTower", &root);
  const game::BrickKinds& kinds = game::BrickKinds::Of(world);
  int level = 0;
  for (const std::string& id : kinds.Ids()) {
    if (kinds.KindOf(id).tutorial) continue;
    GameObject* brick = world.templates().create("Bricks/" + id, &tower);
    if (!brick) continue;
    brick->setName(id);  // the lock check compares object names with the owned ids
    const float x = (level % 2 == 0 ? -1.0f : 1.0f) * kSway * float(level % 3 == 2 ? 0 : 1);
    brick->transform().setLocalPosition({x, kFirstBrickY + kBrickStep * float(level), 0});
    brick->transform().setLocalScale({kBrickScale, kBrickScale, 1});
    if (GameObject* alert = brick->findChild("alert")) alert->setActive(false);  // no warning on show
    ++level;
  }
  // Summed in double: in float the sum falls a hair short of the round number it stands for.
  const double top = double(kFirstBrickY) + double(kBrickStep) * std::max(level - 1, 0) + double(kCameraAboveTopBrick);
  const float maxY = std::max(game::RewardsTowerView::kMinY, float(top));
  skySprite.size = Vec2{20, maxY + kSkyAboveCamera - kSkyBottom};
  return maxY;
}

}  // namespace

void buildRewardScene(engine::World& world, engine::Scene&) {
  GameObject& root = world.createObject("RewardRoot");
  GameObject& cameraObject = world.createObject("RewardCamera", &root);
  cameraObject.setTag(engine::Camera::kMainTag);
  cameraObject.transform().setLocalPosition({0, game::RewardsTowerView::kMinY, -10});  // at the foundation
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.orthographicSize = 13;
  camera.backgroundColor = *Color::fromHex("#7fc3ef");
  const float maxY = buildWorld(world, root);

  GameObject& canvas = ui::canvas(world, "RewardCanvas");
  auto& view = canvas.addComponent<game::RewardsTowerView>();
  view.maxY = maxY;
  view.cam = &camera;
  view.clickSound = &sound(canvas, "sounds/click");
  auto& voice = canvas.addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(voice);
  view.audiosource = &voice;
  if (auto* audio = world.findService<engine::Audio>())
    view.germanVo = {audio->clip("sounds/vo_de_rewards_1"), audio->clip("sounds/vo_de_rewards_2")};

  GameObject& title = ui::rect(world, "RewardsTitle", canvas, {0.5f, 0}, {0, 80}, {680, 100});
  outlined(title, "rewards.title", 64, *Color::fromHex("#ffd84a")).maxWidth = 660;

  // Top left, clear of the bricks in view at the foundation: the caption above the plate, the
  // number in the plate's white window (the art is 360 x 140, its window x 110..336, y 26..104),
  // drawn at 0.72 of the art's size.
  GameObject& bestCaption = ui::rect(world, "BestCaption", canvas, {0, 0}, {145, 172}, {260, 64});
  outlined(bestCaption, "rewards.best", 28, Color::white()).outlineWidth = 3;
  GameObject& best = ui::rect(world, "Best", canvas, {0, 0}, {145, 258}, {260, 101});
  ui::image(best, "art/ui/hud/score_panel").raycastTarget = false;
  GameObject& bestValue = ui::rect(world, "HighScore", best, {0, 0}, {161, 47}, {150, 50});
  view.highScore = &outlined(bestValue, "", 44, Color::white());

  GameObject& hint = ui::rect(world, "Hint", canvas, {0.5f, 1}, {70, -110}, {460, 60});
  outlined(hint, "rewards.hint", 36, Color::white()).outlineWidth = 3;

  GameObject& back = ui::rect(world, "BackButton", canvas, {0, 1}, {120, -150}, {170, 170});
  ui::image(back, "art/ui/buttons/button_back");
  engine::Ref<game::RewardsTowerView> ref(&view);
  ui::button(back, [ref] {
    if (ref) ref->OnBack();
  });
  GameObject& caption = ui::rect(world, "BackCaption", back, {0.5f, 1}, {0, 5}, {240, 50});
  outlined(caption, "ui.back", 30, Color::white()).outlineWidth = 3;

  // The tower album, top right across from the best height, clear of the bricks in view.
  GameObject& album = ui::rect(world, "AlbumButton", canvas, {1, 0}, {-120, 240}, {150, 150});
  ui::image(album, "art/ui/buttons/button_album");
  ui::button(album, [ref] {
    if (ref) ref->OnAlbum();
  });
  GameObject& albumCaption = ui::rect(world, "AlbumCaption", album, {0.5f, 1}, {0, 5}, {220, 50});
  outlined(albumCaption, "album.button", 30, Color::white()).outlineWidth = 3;
}

}  // namespace scenes
