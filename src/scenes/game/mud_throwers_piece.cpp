// The two mud-throwing kids (boy and girl) who wait on their little cloud beside the tower during
// a run, their bucket character, and the mud they pour at each milestone.
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "opponents/bucket_character_view.hpp"
#include "opponents/mud_thrower_view.hpp"
#include "opponents/detector_stream.hpp"
#include "opponents/pour_detector.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/particle_presets.hpp"
#include "templates/rigs.hpp"
#include "templates/sorting_layers.hpp"
#include "templates/world_sprites.hpp"

namespace scenes {

namespace {

constexpr int kMudThrowerLayer = sorting::kMudThrowers;

/// The kid's throw, 2.9 s until the flight out: a hop, the arm lifted outwards with the bucket
/// tipped over towards the tower and shaken (the pour), and back. Angles are in the kid's own
/// (unmirrored) frame: the arm swings out by +40°, the bucket turns on to about 70° past upright. The pour stream runs between the two events.
void addAttackAnimation(engine::SkeletonData& data) {
  using engine::Curve;
  engine::SkeletonAnimationClip& clip = data.addAnimation("attack", 2.9f);
  if (int body = data.findPart("body"); body >= 0)
    clip.channel(body)
        .pose.position.add(0, {0, 0, 0}, Curve::EaseOut)
        .add(0.25f, {0, 0.35f, 0}, Curve::EaseIn)
        .add(0.5f, {0, 0, 0})
        .add(2.9f, {0, 0, 0});
  if (int arm = data.findPart("arm_r"); arm >= 0)
    clip.channel(arm)
        .pose.rotation.add(0.5f, 0, Curve::EaseInOut)
        .add(1.0f, 40)
        .add(2.0f, 40, Curve::EaseInOut)
        .add(2.5f, 0);
  if (int bucket = data.findPart("bucket"); bucket >= 0)
    clip.channel(bucket)
        .pose.rotation.add(0.5f, 0, Curve::EaseInOut)
        .add(1.0f, -105)
        .add(1.25f, -118)
        .add(1.5f, -100)
        .add(1.75f, -118)
        .add(2.0f, -105, Curve::EaseInOut)
        .add(2.5f, 0);
  if (int head = data.findPart("head"); head >= 0)
    clip.channel(head)
        .pose.rotation.add(0.5f, 0, Curve::EaseInOut)
        .add(1.0f, -8)
        .add(2.0f, -8, Curve::EaseInOut)
        .add(2.5f, 0);
  auto swap = [&](const char* part, bool during) {
    if (int p = data.findPart(part); p >= 0)
      clip.channel(p)
          .visible.add(0, !during, Curve::Stepped)
          .add(0.2f, during, Curve::Stepped)
          .add(2.4f, !during, Curve::Stepped);
  };
  swap("mouth_smile", false);
  swap("mouth_open", true);
  clip.events.push_back({1.0f, "pour_begin"});
  clip.events.push_back({1.9f, "pour_end"});
}

std::shared_ptr<const engine::AnimatorController> mudThrowerController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addTrigger(game::MudThrowerView::kAttackTrigger);
  engine::AnimatorState& idle = c->addState("Idle");
  idle.skeleton = "idle";
  idle.loop = true;
  idle.transitions.push_back({"Attack", {{game::MudThrowerView::kAttackTrigger, true}}, std::nullopt});
  engine::AnimatorState& attack = c->addState("Attack");
  attack.skeleton = "attack";
  attack.loop = false;
  attack.transitions.push_back({"Idle", {}, 1.0f});
  c->defaultState = "Idle";
  c->finish();
  return c;
}

engine::ParticleSystemDef mudPourParticles() {
  engine::ParticleSystemDef def = particles::mudSplat();
  def.sprite = "art/overlays/mud_blob";
  def.loop = false;
  def.playOnAwake = false;
  def.duration = 0.9f;
  def.rate = 28;
  def.bursts = {{0, 6}};
  def.lifetime = {1.0f, 1.4f};
  def.speed = {2.8f, 4.2f};
  def.direction = 200;  // towards the tower on the left, a little downwards
  def.spread = 40;
  def.gravity = {0, -7};
  def.startSize = {0.22f, 0.42f};
  def.endSizeScale = 0.8f;
  def.space = engine::SimulationSpace::World;
  return def;
}

/// A short stream of mud under the bucket while it pours, ending in a splash.
engine::GameObject& makeStream(engine::World& world, engine::GameObject& holder, engine::Vec3 from) {
  engine::GameObject& o = world.createObject("MudStream", &holder);
  o.transform().setPosition(from);
  auto& line = spriteObject(world, o, "Line", "art/overlays/mud_pour", {0, 0, 0}, {0.35f, 0}, kMudThrowerLayer, 20);
  engine::GameObject& splash = world.createObject("Splash", &o);
  splash.transform().setLocalPosition({0, -game::DetectorStream::kMaxLength, 0});
  engine::ParticleSystemDef def = particles::mudSplat();
  def.sprite = "art/overlays/mud_blob";
  def.loop = true;
  def.duration = 0.3f;
  def.rate = 14;
  splash.addComponent<engine::ParticleSystem>(def);
  splash.addComponent<engine::ParticleRenderer>().sortingLayer = kMudThrowerLayer;
  splash.setActive(false);
  auto& stream = o.addComponent<game::DetectorStream>();
  stream.lineSprite = &line;
  return o;
}

engine::GameObject& buildMudThrower(GameScene& s, engine::GameObject& holder, const char* name, const char* art,
                                    engine::GameObject& mudContainer, engine::ParticleSystem& mud) {
  RigDef def;
  def.folder = art;
  def.name = name;
  def.sortingLayer = kMudThrowerLayer;
  def.scale = 0.8f;
  Rig rig = buildRig(s.world, &holder, def);
  engine::GameObject& root = *rig.root;
  // Mirrored, so the bucket hand is the one towards the tower.
  root.transform().setLocalScale({-def.scale, def.scale, 1});
  // The little cloud the kid stands on.
  spriteObject(s.world, root, "Seat", "art/scenery/cloud_3", {0, -0.15f, 0.1f}, {2.6f, 1.2f}, kMudThrowerLayer, -1);

  addIdleAnimation(*rig.skeleton);
  addAttackAnimation(*rig.skeleton);
  engine::SkeletonAnimation& skeleton = addSkeletonAnimation(rig);
  auto& animator = root.addComponent<engine::Animator>(mudThrowerController());

  if (auto* a = s.world.findService<engine::Audio>())
    root.addComponent<engine::AudioSource>().setClip(a->clip("sounds/bucket_throw"));

  auto& pour = root.addComponent<game::PourDetector>();
  if (engine::GameObject* bucket = rig.part("bucket")) {
    pour.bucket = bucket;
    engine::GameObject& lip = s.world.createObject("BucketLip", bucket);
    lip.transform().setLocalPosition({0, 0.16f, 0});
    pour.origin = &lip;
  }
  pour.mudParticles = &mud;
  pour.mudParticlesContainer = &mudContainer;

  // The animation's pour events start and end a stream under the bucket.
  engine::World* world = &s.world;
  auto stream = std::make_shared<engine::Ref<game::DetectorStream>>();
  engine::Ref<engine::GameObject> lip = pour.origin;
  engine::GameObject* streams = &holder;
  skeleton.onEvent = [world, stream, lip, streams](std::string_view, std::string_view event) {
    if (event == "pour_begin" && lip) {
      engine::GameObject& o = makeStream(*world, *streams, lip->transform().position());
      *stream = o.getComponent<game::DetectorStream>();
      (*stream)->Begin();
    } else if (event == "pour_end" && *stream) {
      (*stream)->End();
      stream->reset();
    }
  };

  auto& view = root.addComponent<game::MudThrowerView>();
  view.animator = &animator;
  return root;
}

}  // namespace

void buildMudThrowers(GameScene& s) {
  engine::GameObject* anchor = s.cameraObject ? s.cameraObject : s.root;
  engine::GameObject& holder = s.world.createObject("MudThrowers", anchor);
  // Beside the tower top, on the right of the view (the camera keeps the tower top below centre).
  holder.transform().setLocalPosition({4.3f, -3.4f, 12});

  engine::GameObject& container = s.world.createObject("MudContainer", &holder);
  engine::GameObject& mudObject = s.world.createObject("MudParticles", &container);
  auto& mud = mudObject.addComponent<engine::ParticleSystem>(mudPourParticles());
  mudObject.addComponent<engine::ParticleRenderer>().sortingLayer = kMudThrowerLayer;
  mudObject.setActive(false);

  // The kids first, the bucket view after them: on a restart they must hide before it chooses.
  engine::GameObject& boy = buildMudThrower(s, holder, "Boy", "art/characters/boy", container, mud);
  engine::GameObject& girl = buildMudThrower(s, holder, "Girl", "art/characters/girl", container, mud);
  engine::GameObject& bucketObject = s.world.createObject("BucketCharacter", &holder);
  auto& bucket = bucketObject.addComponent<game::BucketcharacterView>();
  bucket.boy = &boy;
  bucket.girl = &girl;
}

}  // namespace scenes
