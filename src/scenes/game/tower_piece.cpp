// The tower: the foundation on the brick layer (so an empty tower measures its top at 0), the
// dispenser with its bricks container and drop shadow, and the fall zone below the ground that
// catches every brick leaving the tower, including those put at y = -10 by the fast-fall
// recovery.
//
// World layout (world units, y up): the ground is y = 0, the bottom edge of the play camera's
// view at rest (camera at y 13, half-height 13); the dispenser starts at the top edge, y = 26.
#include "app/layers.hpp"
#include "audio/voice_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "play/brick_input.hpp"
#include "play/counter_view.hpp"
#include "play/dispenser_view.hpp"
#include "play/switch_cue.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/sorting_layers.hpp"
#include "templates/sound_sources.hpp"

namespace scenes {

namespace {

constexpr engine::Vec2 kFoundationSize{9, 1.5f};   // top edge on the ground
constexpr engine::Vec3 kDispenserStart{0, 26, 0};  // the top edge of the view at rest
constexpr engine::Vec2 kFallZoneCentre{0, -12};
constexpr engine::Vec2 kFallZoneSize{400, 16};  // y -20 .. -4: holds y = -10, spans any sideways drift
constexpr int kFallVoiceLines = 4;
// A new brick comes into view below the panels along the screen's top, with a little air: at
// the view's half-height of 13 a canvas pixel is 26 / 1280 world units.
constexpr float kSpawnBelowPanels = (kTopPanelsBottom + 20) * 26.0f / 1280.0f;

void buildFoundation(GameScene& s) {
  engine::GameObject& f = s.world.createObject("Foundation", s.playArea);
  f.setLayer(game::kBrickLayer);
  f.transform().setPosition({0, -kFoundationSize.y / 2, 0.5f});
  auto& sprite = f.addComponent<engine::SpriteRenderer>();
  sprite.setSprite("art/scenery/foundation_1");
  sprite.size = engine::Vec2{kFoundationSize.x, kFoundationSize.y + 0.5f};  // the art's grass lip rises a little
  sprite.sortingOrder = -1;
  engine::Collider2DDef def;
  def.friction = 0.8f;
  f.addComponent<engine::BoxCollider2D>(kFoundationSize, def);
}

engine::GameObject& buildShadow(GameScene& s) {
  engine::GameObject& shadow = s.world.createObject("BrickShadow", s.playArea);
  auto& sprite = shadow.addComponent<engine::SpriteRenderer>();
  // 1 x 1 at scale 1, hanging down from its position: the brick scales it to its width and 100.
  sprite.setSprite("art/overlays/shadow_column", engine::SpriteDef{{0.5f, 1.0f}, 100});
  sprite.size = engine::Vec2{1, 1};
  sprite.color = engine::Color{1, 1, 1, 0.35f};
  sprite.sortingOrder = -2;
  shadow.setActive(false);
  return shadow;
}

void buildFallZone(GameScene& s) {
  engine::GameObject& zone = s.world.createObject("FallZone", s.playArea);
  zone.transform().setPosition({kFallZoneCentre.x, kFallZoneCentre.y, 0});
  engine::Collider2DDef def;
  def.isTrigger = true;
  zone.addComponent<engine::BoxCollider2D>(kFallZoneSize, def);
  auto& view = zone.addComponent<game::CounterView>();
  view.brickFail = sound(zone, "sounds/brick_fail");
  auto& fallVoice = s.world.createObject("FallVoice", &zone).addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(fallVoice);
  view.brickFailVoiceSource = &fallVoice;
  if (auto* audio = s.world.findService<engine::Audio>())
    for (int i = 1; i <= kFallVoiceLines; ++i)
      view.brickFailVo.push_back(audio->clip("sounds/vo_de_fall_" + std::to_string(i)));
}

// The switch's three marks, made from the swipe arrow (which points right).
void buildSwitchCue(GameScene& s, engine::GameObject& parent) {
  auto& cue = s.world.createObject("SwitchCue", &parent).addComponent<game::SwitchCue>();
  const engine::Vec2 size{2 * cue.markHalfLength, cue.markHalfLength * 100 / 110};  // the art is 220 x 100
  auto mark = [&](const char* name, float degrees, bool flipped) -> engine::GameObject& {
    engine::GameObject& o = s.world.createObject(name, &cue.gameObject());
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    sprite.setSprite("art/ui/hud/swipe_arrow");
    sprite.size = size;
    sprite.flipX = flipped;
    sprite.sortingLayer = sorting::kSwitchCue;
    o.transform().setLocalRotation(degrees);
    o.setActive(false);
    return o;
  };
  cue.left = mark("SwitchLeft", 0, true);
  cue.right = mark("SwitchRight", 0, false);
  cue.drop = mark("SwitchDrop", -90, false);
}

}  // namespace

void buildTower(GameScene& s) {
  buildFoundation(s);

  s.bricksContainer = &s.world.createObject("Bricks", s.playArea);
  engine::GameObject& shadow = buildShadow(s);

  s.dispenser = &s.world.createObject("Dispenser", s.playArea);
  s.dispenser->transform().setPosition(kDispenserStart);
  auto& dispenser = s.dispenser->addComponent<game::DispenserView>();
  dispenser.gameCamera = s.camera;
  dispenser.bricksContainer = s.bricksContainer;
  dispenser.shadow = shadow;
  dispenser.GlowParticle = "Effects/GlowParticle";
  dispenser.spawnBelowTop = kSpawnBelowPanels;
  // Bricks play their own special sound; the dispenser adds none of its own.

  auto& input = s.dispenser->addComponent<game::BrickInput>();
  input.cam = s.camera;
  input.topBandPixels = kTopPanelsBottom;
  buildSwitchCue(s, *s.dispenser);

  buildFallZone(s);
}

}  // namespace scenes
