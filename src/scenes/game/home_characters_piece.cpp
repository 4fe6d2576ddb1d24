// The child waiting on the home screen (a boy or a girl): each rises into place when chosen,
// greets, and then plays idle moves picked at random by its animator.
//
// World values are world units; screen shares are of the screen's pixels.

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/render/camera.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/animation_starter.hpp"
#include "screens/character_animation.hpp"
#include "screens/home_character_view.hpp"
#include "screens/screen_fit.hpp"
#include "templates/rigs.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kHomeCharacterOrder = -60;  // in front of the home screen's meadow

// Where the child stands: its feet 39 % of the screen's height from the left edge (a little
// right of the centre on a 720 x 1280 screen) and 4.6 % of the height above the bottom edge,
// on the meadow.
constexpr float kShareOfHeightFromLeft = 0.39f;
constexpr float kShareOfHeightFromBottom = 0.046f;

/// A hop of joy, 1.2 s: two jumps of 0.3 units with the arms thrown out.
void addHopAnimation(engine::SkeletonData& data) {
  using engine::Curve;
  engine::SkeletonAnimationClip& clip = data.addAnimation("hop", 1.2f);
  if (int body = data.findPart("body"); body >= 0)
    clip.channel(body)
        .pose.position.add(0, {0, 0, 0}, Curve::EaseOut)
        .add(0.3f, {0, 0.3f, 0}, Curve::EaseIn)
        .add(0.6f, {0, 0, 0}, Curve::EaseOut)
        .add(0.9f, {0, 0.3f, 0}, Curve::EaseIn)
        .add(1.2f, {0, 0, 0});
  for (const auto& [part, angle] : {std::pair{"arm_l", -35.0f}, std::pair{"arm_r", 35.0f}})
    if (int arm = data.findPart(part); arm >= 0)
      clip.channel(arm)
          .pose.rotation.add(0, 0, Curve::EaseInOut)
          .add(0.3f, angle)
          .add(0.9f, angle, Curve::EaseInOut)
          .add(1.2f, 0);
}

/// A wave, 1.6 s: the arm lifted out and swung three times, the head tilted towards it.
void addWaveAnimation(engine::SkeletonData& data) {
  using engine::Curve;
  engine::SkeletonAnimationClip& clip = data.addAnimation("wave", 1.6f);
  if (int arm = data.findPart("arm_r"); arm >= 0)
    clip.channel(arm)
        .pose.rotation.add(0, 0, Curve::EaseInOut)
        .add(0.3f, 120)
        .add(0.5f, 95)
        .add(0.7f, 120)
        .add(0.9f, 95)
        .add(1.1f, 120, Curve::EaseInOut)
        .add(1.6f, 0);
  if (int head = data.findPart("head"); head >= 0)
    clip.channel(head)
        .pose.rotation.add(0, 0, Curve::EaseInOut)
        .add(0.3f, -6)
        .add(1.1f, -6, Curve::EaseInOut)
        .add(1.6f, 0);
}

/// "Idle" breathes for ever; the bools "idle1" and "idle2" (set by CharacterAnimation) lead to
/// the hop and the wave, and the trigger "Attack" (PlayAnimation, on arrival) to a greeting
/// wave. Each of those plays once and returns to "Idle".
std::shared_ptr<const engine::AnimatorController> homeCharacterController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("idle1").addBool("idle2").addTrigger("Attack");
  engine::AnimatorState& idle = c->addState("Idle");
  idle.skeleton = "idle";
  idle.transitions.push_back({"Greeting", {{"Attack", true}}, std::nullopt});
  idle.transitions.push_back({"Intro1", {{"idle1", true}}, std::nullopt});
  idle.transitions.push_back({"Intro2", {{"idle2", true}}, std::nullopt});
  const struct {
    const char* state;
    const char* skeleton;
  } once[] = {{"Greeting", "wave"}, {"Intro1", "hop"}, {"Intro2", "wave"}};
  for (const auto& o : once) {
    engine::AnimatorState& s = c->addState(o.state);
    s.skeleton = o.skeleton;
    s.loop = false;
    s.transitions.push_back({"Idle", {}, 1.0f});
  }
  c->defaultState = "Idle";
  c->finish();
  return c;
}

GameObject& homeCharacter(GameScene& s, GameObject& parent, const std::string& name, const std::string& character,
                          bool faceLeft, engine::Camera& homeView) {
  engine::World& world = s.world;
  RigDef def;
  def.folder = "art/characters/" + character;
  def.name = name;
  def.sortingOrder = kHomeCharacterOrder;
  def.hiddenParts = {"bucket"};  // at home the children come without their mud buckets
  Rig rig = buildRig(world, &parent, def);
  GameObject& o = *rig.root;
  if (faceLeft) o.transform().setLocalScale({-1, 1, 1});
  addIdleAnimation(*rig.skeleton);
  addHopAnimation(*rig.skeleton);
  addWaveAnimation(*rig.skeleton);
  addSkeletonAnimation(rig);
  auto& animator = o.addComponent<engine::Animator>(homeCharacterController());

  auto& place = o.addComponent<game::FixedScreenPosition>();
  place.anchor = game::FixedScreenPosition::Anchor::BottomLeft;
  place.percentageScreenWidth = kShareOfHeightFromLeft;
  place.percentageScreenHeight = kShareOfHeightFromBottom;
  place.targetCamera = &homeView;
  auto& rise = o.addComponent<game::CharacterAnimation>();
  rise.animator = &animator;
  rise.objectinitailPosition = &place;
  rise.animationStateNames = {"Idle", "Intro1", "Intro2"};
  o.addComponent<game::PlayAnimation>().BoyAnimator = &animator;
  return o;
}

}  // namespace

void buildHomeCharacters(GameScene& s, GameObject& parent, GameObject& homeStation) {
  engine::World& world = s.world;
  // The view the player has at home, wherever the real camera is on its way: the main camera's
  // place and zoom, at the home station, switched off so that it draws nothing.
  GameObject& viewObject = world.createObject("HomeViewCamera", &homeStation);
  viewObject.transform().setLocalPosition(s.cameraObject->transform().localPosition());
  auto& homeView = viewObject.addComponent<engine::Camera>();
  homeView.orthographicSize = s.camera->orthographicSize;
  homeView.setEnabled(false);

  GameObject& characters = world.createObject("HomeCharacters", &parent);
  characters.transform().setLocalPosition(homeStation.transform().localPosition() + Vec3{0, 0, 5});
  auto& view = characters.addComponent<game::HomeCharacterView>();
  view.boy = &homeCharacter(s, characters, "HomeBoy", "boy", false, homeView);
  view.girl = &homeCharacter(s, characters, "HomeGirl", "girl", true, homeView);
}

}  // namespace scenes
