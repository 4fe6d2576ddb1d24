// The opponents of a run: the two villains that a stinky brick calls beside the tower (the
// `worker` with spanners, `mrHummer` with hammers, a few flies about each), the baby hero who
// rises from below the screen to throw mud at them, the sleeping baby in the scenery, and the
// hero meter's shine with its power-bar hint.
//
// World values are world units (the camera looks along +z from z -10); canvas values are
// pixels of the 720 x 1280 screen.
#include <memory>
#include <string>
#include <vector>

#include "audio/voice_line.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "templates/particle_presets.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "locale/language.hpp"
#include "opponents/baby_character_view.hpp"
#include "opponents/evil_controller_view.hpp"
#include "opponents/fly.hpp"
#include "opponents/sleeping_baby_view.hpp"
#include "opponents/trigger_baby_button.hpp"
#include "opponents/villain_motion.hpp"
#include "opponents/villain_view.hpp"
#include "play/hero_button_shine.hpp"
#include "play/hero_meter_view.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/rigs.hpp"
#include "templates/sound_sources.hpp"
#include "templates/world_sprites.hpp"
#include "templates/opponents.hpp"
#include "templates/ui_elements.hpp"
#include "tutorial/tutorial_power_bar_view.hpp"

namespace scenes {

namespace {

using engine::Curve;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kVillainScale = 1.5f;
/// Newtons for one physics step: a soft toy that shoves a brick (6 newton seconds), where the
/// default 1000 would knock the top of the tower off at every hit.
constexpr float kThrowForce = 300;
constexpr float kBabyScale = 1.9f;
constexpr float kSleepingBabyScale = 0.55f;
/// Below the bottom of the widest view (half-height 22): the villains come in from here.
constexpr float kSpawnBelowCamera = 27;
/// The view that shows a villain (half-height 22) is centred at y = 22 or higher, so its bottom
/// edge never lies below y = 0: a villain's feet stand at least this high, whole in view as it
/// hovers (1.5 up and down) over the lowest tower.
constexpr float kVillainLowestRise = 3;
/// The baby's picture stands this far above its origin, so 5 below the view's edge shows it
/// from the knees up.
constexpr float kBabyPictureLift = 4.0f;

engine::SpriteRenderer& sprite(engine::World& world, GameObject& parent, const std::string& name,
                               const std::string& art, Vec3 at, Vec2 size, int order) {
  return spriteObject(world, parent, name, art, at, size, kOpponentSortingLayer, order);
}

void key(engine::SkeletonData& data, const char* part, const std::function<void(engine::SkeletonChannel&)>& keys) {
  if (int p = data.findPart(part); p >= 0) keys(data.animations.back().channel(p));
}

/// Shows one of a swap group's pictures from `from` to `to` seconds of the last added clip.
void swapIn(engine::SkeletonData& data, const char* shown, const char* hidden, float from, float to) {
  key(data, shown, [&](engine::SkeletonChannel& c) {
    c.visible.add(0, false, Curve::Stepped).add(from, true, Curve::Stepped).add(to, false, Curve::Stepped);
  });
  key(data, hidden, [&](engine::SkeletonChannel& c) {
    c.visible.add(0, true, Curve::Stepped).add(from, false, Curve::Stepped).add(to, true, Curve::Stepped);
  });
}

// --- the villains ------------------------------------------------------------------------------

/// The weapon leaves the hand this far into "throw" (seconds); the throw repeats every 2.4 s.
constexpr float kVillainReleaseAt = 0.75f;
constexpr float kVillainThrowSeconds = 2.4f;

/// Hover bob with a spinning propeller; the throw (wind-up, swing, the weapon gone from the hand
/// until a new one is drawn); the angry stamp (red-faced grumble, shaking).
void addVillainAnimations(engine::SkeletonData& data, const char* weapon) {
  addIdleAnimation(data, "hover", 1.6f);
  key(data, "propeller", [](engine::SkeletonChannel& c) {
    c.pose.scale.add(0, {1, 1, 1})
        .add(0.1f, {0.15f, 1, 1})
        .add(0.2f, {1, 1, 1})
        .add(0.3f, {0.15f, 1, 1})
        .add(0.4f, {1, 1, 1})
        .add(0.5f, {0.15f, 1, 1})
        .add(0.6f, {1, 1, 1})
        .add(0.7f, {0.15f, 1, 1})
        .add(0.8f, {1, 1, 1})
        .add(0.9f, {0.15f, 1, 1})
        .add(1.0f, {1, 1, 1})
        .add(1.1f, {0.15f, 1, 1})
        .add(1.2f, {1, 1, 1})
        .add(1.3f, {0.15f, 1, 1})
        .add(1.4f, {1, 1, 1})
        .add(1.5f, {0.15f, 1, 1})
        .add(1.6f, {1, 1, 1});
  });

  const float t = kVillainThrowSeconds, r = kVillainReleaseAt;
  data.addAnimation("throw", t);
  key(data, "arm_r", [&](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0, Curve::EaseInOut)
        .add(0.5f, 55, Curve::EaseIn)
        .add(r, -70, Curve::EaseOut)
        .add(r + 0.35f, -40, Curve::EaseInOut)
        .add(1.5f, 0)
        .add(t, 0);
  });
  key(data, "body", [&](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0, Curve::EaseInOut)
        .add(0.5f, 6, Curve::EaseIn)
        .add(r, -8, Curve::EaseOut)
        .add(1.4f, 0)
        .add(t, 0);
    c.pose.position.add(0, {0, 0, 0}, Curve::EaseInOut).add(1.2f, {0, 0.1f, 0}, Curve::EaseInOut).add(t, {0, 0, 0});
  });
  key(data, weapon, [&](engine::SkeletonChannel& c) {
    c.visible.add(0, true, Curve::Stepped).add(r, false, Curve::Stepped).add(1.6f, true, Curve::Stepped);
    c.pose.scale.add(1.6f, {0.2f, 0.2f, 1}, Curve::EaseOut).add(1.9f, {1, 1, 1});
  });
  swapIn(data, "mouth_open", "mouth_grin", 0.45f, 1.1f);
  key(data, "propeller", [&](engine::SkeletonChannel& c) {
    for (int i = 0; i <= 24; ++i) c.pose.scale.add(float(i) * t / 24, {i % 2 ? 0.15f : 1.0f, 1, 1});
  });

  data.addAnimation("angry", 0.9f);
  key(data, "body", [](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0).add(0.1f, -7).add(0.2f, 7).add(0.3f, -7).add(0.4f, 7).add(0.5f, -4).add(0.6f, 0).add(0.9f,
                                                                                                                   0);
    c.pose.scale.add(0, {1, 1, 1}).add(0.15f, {1.08f, 0.92f, 1}).add(0.35f, {1, 1, 1});
  });
  key(data, "head", [](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0).add(0.15f, 10).add(0.3f, -10).add(0.45f, 6).add(0.6f, 0).add(0.9f, 0);
  });
  key(data, "arm_l",
      [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, 0).add(0.2f, -60).add(0.6f, -60).add(0.9f, 0); });
  key(data, "arm_r",
      [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, 0).add(0.2f, 40).add(0.6f, 40).add(0.9f, 0); });
  swapIn(data, "mouth_angry", "mouth_grin", 0, 0.85f);
  swapIn(data, "eyes_closed", "eyes_open", 0.1f, 0.5f);
}

std::shared_ptr<const engine::AnimatorController> villainController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addTrigger(game::VillainView::kIdleTrigger);
  const std::vector<engine::AnimatorCondition> idle{{game::VillainView::kIdleTrigger, true}};
  engine::AnimatorState& hover = c->addState("Idle");
  hover.skeleton = "hover";
  engine::AnimatorState& throwing = c->addState(game::VillainView::kThrowState);
  throwing.skeleton = "throw";
  throwing.loop = true;
  throwing.events.push_back({kVillainReleaseAt, std::string(game::VillainView::kWeaponEvent)});
  throwing.transitions.push_back({"Idle", idle, std::nullopt});
  for (const char* angry : {"Angry1", "Angry2"}) {
    engine::AnimatorState& s = c->addState(angry);
    s.skeleton = "angry";
    s.loop = false;
    s.speed = angry[5] == '1' ? 1.0f : 1.3f;  // the second grumble is a quicker stamp
    s.transitions.push_back({"Idle", idle, std::nullopt});
    s.transitions.push_back({game::VillainView::kThrowState, {}, 1.0f});
  }
  c->defaultState = "Idle";
  c->finish();
  return c;
}

struct VillainLook {
  const char* name;        ///< the object's name: "worker" or "mrHummer"
  const char* folder;      ///< its rig
  const char* weaponPart;  ///< the part in its hand
  const char* weapon;      ///< the template it throws
  std::vector<std::string> appearVo, disappearVo;
};

game::VillainView& buildVillain(GameScene& s, GameObject& parent, GameObject& spawn, const VillainLook& look) {
  engine::World& world = s.world;
  RigDef def;
  def.folder = look.folder;
  def.name = look.name;
  def.sortingLayer = kOpponentSortingLayer;
  def.scale = kVillainScale;
  Rig rig = buildRig(world, &parent, def);
  GameObject& root = *rig.root;
  root.setTag(kVillainTag);
  addVillainAnimations(*rig.skeleton, look.weaponPart);
  addSkeletonAnimation(rig);
  auto& animator = root.addComponent<engine::Animator>(villainController());

  // Mud meets the villain on the 3D physics: a box over the whole character, feet to ears.
  engine::Collider3DDef hitBox;
  hitBox.center = {0, 1.9f, 0};
  root.addComponent<engine::BoxCollider3D>(Vec3{2.6f, 3.6f, 1.4f}, hitBox);
  root.addComponent<game::VillainMotion>().setEnabled(false);

  GameObject& hand = world.createObject("InitWeapon", &root);
  hand.transform().setLocalPosition(rig.layout.toLocal({252, 110}));
  // The pointing hand of the villain tutorial, from the upper left (the villain stands left
  // while the tutorial is due).
  auto& pointer = sprite(world, root, "LeftTutorialHand", "art/ui/hud/hand_pointer", {-1.7f, 3.6f, -0.1f}, {1.0f, 1.2f},
                         60);
  pointer.gameObject().setActive(false);

  // Flies about its head; about half of them never make it (Fly's own draw).
  for (int i = 0; i < 3; ++i) {
    auto& r = sprite(world, root, "Fly_" + std::to_string(i + 1), "art/faces/fly",
                     {-0.6f + 0.6f * float(i), 3.3f + 0.25f * float(i % 2), -0.2f}, {0.28f, 0.28f}, 70);
    auto& fly = r.gameObject().addComponent<game::Fly>();
    fly.movingDistanceMinX = -0.8f;
    fly.movingDistanceMaxX = 0.8f;
    fly.movingDistanceMinY = -0.4f;
    fly.movingDistanceMaxY = 0.4f;
    fly.speed = 1.2f;
  }

  GameObject& weapons = world.createObject(std::string(look.name) + "Weapons", s.playArea);
  auto& view = root.addComponent<game::VillainView>();
  view.SpownPoint = &spawn;
  view.Weapon = look.weapon;
  view.weaponParent = &weapons;
  view.leftTutorialHand = &pointer.gameObject();
  view.animator = &animator;
  view.initWeapon = &hand;
  view.force = kThrowForce;
  // Its picture holds the weapon on the right: turned round on the right of the tower, so the
  // throwing hand is the one towards it.
  view.rightStartRotation = 180;
  view.leftStartRotation = 0;
  view.lowestRiseY = kVillainLowestRise;
  view.villainAppear = clip(world, "sounds/villain_laugh");
  view.villainDisappear = clip(world, "sounds/villain_laugh");
  view.villainAngry = clip(world, "sounds/villain_angry");
  view.villainThrow = clip(world, "sounds/bucket_throw");
  view.villainHit = clip(world, "sounds/villain_hit");
  for (const std::string& line : look.appearVo) view.villainAppearVo.push_back(clip(world, line));
  for (const std::string& line : look.disappearVo) view.villainDisappearVo.push_back(clip(world, line));
  view.audioSource = &root.addComponent<engine::AudioSource>();
  view.voiceOverSource = &world.createObject("Voice", &root).addComponent<engine::AudioSource>();
  return view;
}

void buildVillains(GameScene& s) {
  engine::World& world = s.world;
  GameObject& controller = world.createObject("EvilController", s.playArea);
  GameObject& spawn = world.createObject("SpownPoint", s.cameraObject ? s.cameraObject : s.root);
  spawn.transform().setLocalPosition({0, -kSpawnBelowCamera, 10});

  const VillainLook worker{"worker",
                           "art/characters/worker",
                           "spanner",
                           kSpannerTemplate,
                           {"sounds/vo_de_villain_1", "sounds/vo_de_villain_2"},
                           {"sounds/vo_de_villain_3", "sounds/vo_de_villain_4"}};
  const VillainLook hummer{"mrHummer",
                           "art/characters/villain",
                           "hammer",
                           kHammerTemplate,
                           {"sounds/vo_de_hummer_1", "sounds/vo_de_hummer_2"},
                           {"sounds/vo_de_hummer_3", "sounds/vo_de_hummer_4"}};
  auto& view = controller.addComponent<game::EvilControllerView>();
  view.worker = &buildVillain(s, controller, spawn, worker);
  view.mrHummer = &buildVillain(s, controller, spawn, hummer);
}

// --- the baby hero -----------------------------------------------------------------------------

constexpr float kBabyReleaseAt = 0.5f;  // the lump leaves with the wind-up's end (BabyCharacterView)

void addBabyAnimations(engine::SkeletonData& data) {
  addIdleAnimation(data, "idle", 2.0f);

  data.addAnimation("throw", 0.9f);
  key(data, "arm_r", [](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0, Curve::EaseOut)
        .add(0.3f, 70, Curve::EaseIn)
        .add(kBabyReleaseAt, -60, Curve::EaseOut)
        .add(0.9f, 0);
  });
  key(data, "body", [](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 0).add(0.3f, 5, Curve::EaseIn).add(kBabyReleaseAt, -6).add(0.9f, 0);
  });
  key(data, "mud", [](engine::SkeletonChannel& c) {
    c.visible.add(0, true, Curve::Stepped).add(kBabyReleaseAt, false, Curve::Stepped).add(0.85f, true, Curve::Stepped);
  });
  swapIn(data, "mouth_open", "mouth_smile", 0.25f, 0.8f);

  data.addAnimation("cheer", 0.8f);  // jumping with both arms up
  key(data, "body", [](engine::SkeletonChannel& c) {
    c.pose.position.add(0, {0, 0, 0}, Curve::EaseOut).add(0.4f, {0, 0.45f, 0}, Curve::EaseIn).add(0.8f, {0, 0, 0});
  });
  key(data, "arm_l", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, -120).add(0.4f, -140).add(0.8f, -120); });
  key(data, "arm_r", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, 120).add(0.4f, 140).add(0.8f, 120); });
  swapIn(data, "mouth_open", "mouth_smile", 0, 0.8f);

  data.addAnimation("wave", 1.0f);
  key(data, "arm_r", [](engine::SkeletonChannel& c) {
    c.pose.rotation.add(0, 100, Curve::EaseInOut)
        .add(0.25f, 135, Curve::EaseInOut)
        .add(0.5f, 100, Curve::EaseInOut)
        .add(0.75f, 135, Curve::EaseInOut)
        .add(1.0f, 100);
  });
  key(data, "mud", [](engine::SkeletonChannel& c) { c.visible.add(0, false, Curve::Stepped); });
  swapIn(data, "mouth_open", "mouth_smile", 0, 1.0f);

  data.addAnimation("sleep", 3.0f);  // slow breathing
  key(data, "body", [](engine::SkeletonChannel& c) {
    c.pose.scale.add(0, {1, 1, 1}, Curve::EaseInOut)
        .add(1.5f, {1.04f, 0.97f, 1}, Curve::EaseInOut)
        .add(3.0f, {1, 1, 1});
  });
  key(data, "head", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, 8).add(3.0f, 8); });
  key(data, "arm_r", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, -150).add(3.0f, -150); });  // hanging down
  key(data, "mud", [](engine::SkeletonChannel& c) { c.visible.add(0, false, Curve::Stepped); });
  swapIn(data, "eyes_closed", "eyes_open", 0, 3.0f);
  swapIn(data, "mouth_sleep", "mouth_smile", 0, 3.0f);
}

std::shared_ptr<const engine::AnimatorController> babyController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addTrigger(game::BabyCharacterView::kBecomeIdleTrigger);
  c->addState("Idle").skeleton = "idle";
  engine::AnimatorState& throwing = c->addState(game::BabyCharacterView::kThrowState);
  throwing.skeleton = "throw";
  throwing.loop = false;
  throwing.transitions.push_back({"Idle", {}, 1.0f});
  c->addState(game::BabyCharacterView::kExitState).skeleton = "cheer";
  engine::AnimatorState& enter = c->addState(game::BabyCharacterView::kEnterState);
  enter.skeleton = "wave";
  enter.transitions.push_back({"Idle", {{game::BabyCharacterView::kBecomeIdleTrigger, true}}, std::nullopt});
  c->defaultState = "Idle";
  c->finish();
  return c;
}

void buildBaby(GameScene& s) {
  engine::World& world = s.world;
  GameObject& baby = world.createObject("BabyCharacter", s.playArea);
  RigDef def;
  def.folder = "art/characters/baby";
  def.name = "Baby";
  def.sortingLayer = kOpponentSortingLayer;
  def.sortingOrder = 100;  // in front of the villains
  def.scale = kBabyScale;
  Rig rig = buildRig(world, &baby, def);
  rig.root->transform().setLocalPosition({0, kBabyPictureLift, -0.5f});
  addBabyAnimations(*rig.skeleton);
  addSkeletonAnimation(rig);
  auto& animator = rig.root->addComponent<engine::Animator>(babyController());

  GameObject* handMud = rig.part("mud");
  GameObject& spawn = world.createObject("MudSpownPosition", handMud ? handMud : rig.root);

  // Every press throws: behind everything stands a wall the aiming ray always meets. A lump
  // that reaches it (not a villain) vanishes without a splash.
  GameObject& wall = world.createObject("MudWall", s.cameraObject ? s.cameraObject : s.root);
  wall.transform().setLocalPosition({0, 0, 60});
  wall.addComponent<engine::BoxCollider3D>(Vec3{400, 400, 1});

  auto& view = baby.addComponent<game::BabyCharacterView>();
  if (s.heroMeter)
    if (auto* meter = s.heroMeter->getComponent<game::HeroMeterView>()) meter->babyGame = &baby;
  view.cam = s.camera;
  view.mudTemplate = kMudLumpTemplate;
  view.mudSpownPosition = &spawn;
  view.animator = &animator;
  view.handMud = handMud;
  const engine::ClipRef giggle = clip(world, "sounds/baby_giggle");
  view.etnerSound = game::VoiceLine::Choose(game::Language::Of(world), clip(world, "sounds/vo_de_baby_1"), giggle);
  view.winSound = game::VoiceLine::Choose(game::Language::Of(world), clip(world, "sounds/vo_de_baby_2"), giggle);
  view.throwSound = clip(world, "sounds/swoosh");
  view.audioSource = &baby.addComponent<engine::AudioSource>();
  // Beside the tower's foot on the villain's side, clear of the hero meter in the lower right.
  view.rightStartPosition = 1.5f;
  view.leftStartPosition = -5.5f;
  // The picture holds the mud in its right hand: turned round on the right, so the throwing
  // hand is the one towards the villain.
  view.rightStartRotation = 0;
  view.leftStartRotation = 180;
}

// --- the sleeping baby -------------------------------------------------------------------------

void buildSleepingBaby(GameScene& s) {
  engine::World& world = s.world;
  RigDef def;
  def.folder = "art/characters/baby";
  def.name = "SleepingBaby";
  def.sortingLayer = 1;  // in front of the bricks' shadow, behind the opponents
  def.scale = kSleepingBabyScale;
  Rig rig = buildRig(world, s.playArea, def);
  GameObject& root = *rig.root;
  root.transform().setLocalPosition({-5.6f, 0.05f, 0.5f});
  addBabyAnimations(*rig.skeleton);
  addSkeletonAnimation(rig);
  auto c = std::make_shared<engine::AnimatorController>();
  c->addState(game::SleepingBabyView::kSleepingState).skeleton = "sleep";
  c->addState(game::SleepingBabyView::kWavingState).skeleton = "wave";
  c->finish();
  auto& animator = root.addComponent<engine::Animator>(c);

  GameObject& z = world.createObject("SleepParticles", &root);
  z.transform().setLocalPosition({0.5f, 3.6f, -0.1f});
  z.addComponent<engine::ParticleSystem>(particles::sleepZ());
  z.addComponent<engine::ParticleRenderer>().sortingLayer = 1;

  auto& view = root.addComponent<game::SleepingBabyView>();
  view.animator = &animator;
  view.sleepParticles = &z;
  s.babyModel = &root;
}

// --- the hero meter's shine and the power-bar hint ---------------------------------------------

void buildHeroShine(GameScene& s) {
  engine::World& world = s.world;
  GameObject* meterObject = s.heroMeter;
  auto* meter = meterObject ? meterObject->getComponent<game::HeroMeterView>() : nullptr;
  GameObject* container = meter ? meter->container.get() : nullptr;
  if (!meter || !container) return;

  GameObject& shine = ui::rect(world, "Shine", *container, {0.5f, 0.5f}, {0, 0}, {300, 300});
  ui::image(shine, "art/ui/hud/hero_button_shine").raycastTarget = false;
  shine.transform().setSiblingIndex(0);  // behind the gauge and the button
  shine.addComponent<game::TriggerBabyButton>();
  shine.setActive(false);
  auto& control = meterObject->addComponent<game::HeroButtonShine>();
  control.meter = meter;
  control.shine = &shine;

  GameObject& hint = ui::fill(world, "TutorialPowerBar", *container);
  // The finger presses the button from below left.
  GameObject& finger = ui::rect(world, "Finger", hint, {0.5f, 0.5f}, {-70, 95}, {130, 158});
  ui::image(finger, "art/ui/hud/hand_pointer").raycastTarget = false;
  finger.transform().setLocalRotation(-35);
  auto& view = hint.addComponent<game::TutorialPowerBarView>();
  view.finger = &finger;
  view.shine = &shine;
  view.otherHand = meter->tutorialHand;
}

}  // namespace

void buildOpponents(GameScene& s) {
  buildVillains(s);
  buildBaby(s);
  buildSleepingBaby(s);
  buildHeroShine(s);
}

}  // namespace scenes
