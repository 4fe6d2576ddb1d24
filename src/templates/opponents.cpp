/*
 * Registers builders for two thrown weapons and a lump of mud; each makes a finished object under
 * the given parent when its template is used. Both weapons share buildWeapon and differ only in
 * name and picture, while the lump gets 3D physics, a splash child and a sound source. The sprite
 * helper puts them all in one sorting layer, where the orders 30, 40 and 41 decide what covers
 * what. Registration has to come before a template is asked for by name.
 */
#include "templates/opponents.hpp"

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "opponents/evil_weapon.hpp"
#include "opponents/mud.hpp"
#include "play/timed_auto_destroy.hpp"

namespace scenes {

namespace {

constexpr float kWeaponMass = 0.6f;          // kilograms: the villains' 300 N throw leaves at 10 units/s
constexpr float kWeaponGravityScale = 1.6f;  // so the arc comes down onto the tower
constexpr float kWeaponRadius = 0.5f;        // world units
constexpr float kWeaponSize = 1.3f;          // times the picture's own size, to be seen at the villain's zoom
constexpr int kWeaponLifetime = 6;           // seconds, for one that flies past everything
constexpr float kLumpRadius = 0.35f;         // world units
constexpr float kLumpSize = 0.8f;
constexpr float kSplashSize = 1.3f;

engine::SpriteRenderer& sprite(engine::GameObject& o, const std::string& art, engine::Vec2 size, int order) {
  auto& r = o.addComponent<engine::SpriteRenderer>();
  r.setSprite(art);
  r.size = size;
  r.sortingLayer = kOpponentSortingLayer;
  r.sortingOrder = order;
  return r;
}

engine::GameObject* buildWeapon(engine::World& w, engine::GameObject* parent, const char* name, const char* art) {
  engine::GameObject& o = w.createObject(name, parent);
  sprite(o, art, engine::Vec2{0.98f, 1.29f} * kWeaponSize, 30);
  engine::Rigidbody2DDef body;
  body.mass = kWeaponMass;
  body.gravityScale = kWeaponGravityScale;
  // A small, fast body could otherwise jump past a thin collider between two physics steps.
  body.continuous = true;
  o.addComponent<engine::Rigidbody2D>(body);
  o.addComponent<engine::CircleCollider2D>(kWeaponRadius);
  o.addComponent<game::EvilWeapon>();
  o.addComponent<game::TimedAutoDestroy>().secondsUntilRemove = kWeaponLifetime;
  return &o;
}

engine::GameObject* buildMudLump(engine::World& w, engine::GameObject* parent) {
  engine::GameObject& o = w.createObject("MudLump", parent);
  auto& lump = sprite(o, "art/overlays/mud_blob", {kLumpSize, kLumpSize}, 40);
  engine::GameObject& splat = w.createObject("Splash", &o);
  auto& splash = sprite(splat, "art/overlays/mud_splash", {kSplashSize, kSplashSize}, 41);
  o.addComponent<engine::Rigidbody3D>();
  o.addComponent<engine::SphereCollider3D>(kLumpRadius);
  // Mud keeps plain pointers to the two renderers and the sound source, so these components must
  // live as long as it does.
  auto& mud = o.addComponent<game::Mud>();
  mud.tag = kVillainTag;
  mud.mud = &lump;
  mud.splash = &splash;
  auto& source = o.addComponent<engine::AudioSource>();
  // With no audio service in the world the source stays without a clip, and the lump is built all
  // the same.
  if (auto* audio = w.findService<engine::Audio>()) source.setClip(audio->clip("sounds/splat"));
  mud.audioSource = &source;
  return &o;
}

}  // namespace

void registerOpponentTemplates(engine::World& world) {
  world.templates().add(kSpannerTemplate, [](engine::World& w, engine::GameObject* parent) {
    return buildWeapon(w, parent, "Spanner", "art/characters/worker/spanner");
  });
  world.templates().add(kHammerTemplate, [](engine::World& w, engine::GameObject* parent) {
    return buildWeapon(w, parent, "HummerHammer", "art/characters/villain/hammer");
  });
  world.templates().add(kMudLumpTemplate,
                        [](engine::World& w, engine::GameObject* parent) { return buildMudLump(w, parent); });
}

}  // namespace scenes
