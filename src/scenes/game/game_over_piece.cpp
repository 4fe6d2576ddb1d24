// The game-over screen over the play scene: a soft dim, the praise title at the top, the panel
// with the counted-up height and the best, the next button; under it the cheering boy or girl
// who rises from below the play camera's view. German score lines answer the screen's winning
// event.
//
// Canvas values are pixels of the 720 x 1280 screen (y down); world values are world units.
#include <string>

#include "app/game_event.hpp"
#include "audio/voice_line.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/text_id_helper.hpp"
#include "rewards/game_over_characters.hpp"
#include "rewards/game_over_characters_view.hpp"
#include "rewards/game_over_view.hpp"
#include "rewards/winning_sounds_manager.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/palette.hpp"
#include "templates/rigs.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kDimAlpha = 0.35f;       // the play scene stays visible behind the screen
constexpr float kCharacterScale = 2.2f;  // 8.8 world units tall at the rest zoom
constexpr float kFeetAbove = 4.5f;       // world units from the rising holder up to the feet
constexpr int kCharacterOrder = 400;     // in front of the tower and its effects

engine::Label& outlinedLabel(GameObject& o, int size, Color color = Color::white()) {
  auto& label = ui::label(o, "", size, color);
  label.outlineWidth = 4;
  label.outlineColor = palette::kPlum;
  return label;
}

/// A translated caption: the label gets the text of `id` whenever it becomes active.
void caption(engine::World& world, const std::string& name, GameObject& parent, engine::Vec2 anchor,
             engine::Vec2 offset, engine::Vec2 size, const std::string& id, int fontSize, Color color) {
  ui::text(ui::rect(world, name, parent, anchor, offset, size), id, fontSize, color);
}

/// Three cheers on a standard character: a jump, waving arms, a happy wiggle.
void addCheers(engine::SkeletonData& data) {
  using engine::Curve;
  const int body = data.findPart("body"), head = data.findPart("head");
  const int armL = data.findPart("arm_l"), armR = data.findPart("arm_r");
  {
    engine::SkeletonAnimationClip& c = data.addAnimation("win1", 0.8f);
    if (body >= 0)
      c.channel(body)
          .pose.position.add(0, {0, 0, 0}, Curve::EaseInOut)
          .add(0.4f, {0, 0.6f, 0}, Curve::EaseInOut)
          .add(0.8f, {0, 0, 0});
    if (armL >= 0)
      c.channel(armL).pose.rotation.add(0, 0, Curve::EaseInOut).add(0.4f, -150, Curve::EaseInOut).add(0.8f, 0);
    if (armR >= 0)
      c.channel(armR).pose.rotation.add(0, 0, Curve::EaseInOut).add(0.4f, 150, Curve::EaseInOut).add(0.8f, 0);
  }
  {
    engine::SkeletonAnimationClip& c = data.addAnimation("win2", 1.0f);
    if (armL >= 0)
      c.channel(armL)
          .pose.rotation.add(0, -140, Curve::EaseInOut)
          .add(0.25f, -170, Curve::EaseInOut)
          .add(0.5f, -140, Curve::EaseInOut)
          .add(0.75f, -170, Curve::EaseInOut)
          .add(1.0f, -140);
    if (armR >= 0)
      c.channel(armR)
          .pose.rotation.add(0, 140, Curve::EaseInOut)
          .add(0.25f, 170, Curve::EaseInOut)
          .add(0.5f, 140, Curve::EaseInOut)
          .add(0.75f, 170, Curve::EaseInOut)
          .add(1.0f, 140);
    if (head >= 0)
      c.channel(head).pose.rotation.add(0, -6, Curve::EaseInOut).add(0.5f, 6, Curve::EaseInOut).add(1.0f, -6);
  }
  {
    engine::SkeletonAnimationClip& c = data.addAnimation("win3", 0.9f);
    if (body >= 0)
      c.channel(body).pose.rotation.add(0, -8, Curve::EaseInOut).add(0.45f, 8, Curve::EaseInOut).add(0.9f, -8);
    if (armL >= 0)
      c.channel(armL).pose.rotation.add(0, -90, Curve::EaseInOut).add(0.45f, -120, Curve::EaseInOut).add(0.9f, -90);
    if (armR >= 0)
      c.channel(armR).pose.rotation.add(0, 90, Curve::EaseInOut).add(0.45f, 120, Curve::EaseInOut).add(0.9f, 90);
  }
}

/// The state machine of a cheering child: "idle" first, then whichever "winN" bool is set.
std::shared_ptr<const engine::AnimatorController> cheerController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("win1").addBool("win2").addBool("win3");
  c->addState("idle").skeleton = "idle";
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "win" + std::to_string(i);
    c->addState(name).skeleton = name;
    c->anyState.push_back({name, {{name, true}}, std::nullopt});
  }
  c->finish();
  return c;
}

GameObject& cheeringChild(GameScene& s, GameObject& parent, const std::string& character, float x) {
  // The child stands on a holder that rises; its feet are kFeetAbove over the holder, so the
  // rise's end, 8 units under the view, leaves the child visible from the waist up.
  GameObject& holder = s.world.createObject("GameOver_" + character, &parent);
  holder.transform().setLocalPosition({x, 0, -1});
  RigDef def;
  def.folder = "art/characters/" + character;
  def.name = character;
  def.sortingOrder = kCharacterOrder;
  def.scale = kCharacterScale;
  def.hiddenParts = {"bucket"};
  Rig rig = buildRig(s.world, &holder, def);
  GameObject& o = *rig.root;
  o.transform().setLocalPosition({0, kFeetAbove, 0});
  addIdleAnimation(*rig.skeleton);
  addCheers(*rig.skeleton);
  addSkeletonAnimation(rig).setAnimation(0, "idle", true);
  auto& animator = o.addComponent<engine::Animator>();
  animator.setController(cheerController());
  auto& cheer = holder.addComponent<game::GameOverCharacters>();
  cheer.animator = &animator;
  cheer.audioSource = &sound(holder, "sounds/yeah", 0.8f);
  holder.setActive(false);
  return holder;
}

void buildCharacters(GameScene& s) {
  GameObject& holder = s.world.createObject("GameOverCharacters", s.playArea);
  auto& view = holder.addComponent<game::GameOverCharactersView>();
  view.boy = &cheeringChild(s, holder, "boy", -4.5f);  // beside the next button, at the rest zoom
  view.girl = &cheeringChild(s, holder, "girl", 4.5f);
}

/// German score lines: the screen's winning event plays one (never the last one twice), its
/// stop event silences it.
void buildScoreVoice(GameScene& s, game::GameOverView& view) {
  GameObject& o = s.world.createObject("GameOverVoice", s.root);
  auto& manager = o.addComponent<game::WinningSoundsManager>();
  auto& source = o.addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(source);
  manager.mainAudioSource = &source;
  if (auto* audio = s.world.findService<engine::Audio>())
    manager.audioClips = {audio->clip("sounds/vo_de_score_1"), audio->clip("sounds/vo_de_score_2")};
  engine::Ref<game::WinningSoundsManager> ref(&manager);
  auto& play = o.addComponent<game::GameEventsListener>();
  play.gameEvent = view.playWinningSound;
  play.response = {[ref] {
    if (ref) ref->GenerateWinningClip();
  }};
  auto& stop = o.addComponent<game::GameEventsListener>();
  stop.gameEvent = view.stopPalingSound;
  stop.response = {[ref] {
    if (ref) ref->StopSound();
  }};
}

}  // namespace

void buildGameOver(GameScene& s) {
  engine::World& world = s.world;
  GameObject& screen = ui::fill(world, "GameOver", *s.canvas);
  auto& view = screen.addComponent<game::GameOverView>();
  view.playWinningSound = std::make_shared<game::GameEvent>("playWinningSound");
  view.stopPalingSound = std::make_shared<game::GameEvent>("stopPalingSound");

  GameObject& dim = ui::fill(world, "GameOverBackground", screen);
  view.background = &ui::image(dim, "art/ui/panels/panel_dim", Color{1, 1, 1, kDimAlpha});
  view.background->preserveAspect = false;
  view.background->raycastTarget = false;
  dim.setActive(false);

  GameObject& title = ui::rect(world, "GameOverTitle", screen, {0.5f, 0}, {0, 200}, {680, 190});
  outlinedLabel(title, 76, *Color::fromHex("#ffd84a")).maxWidth = 660;  // long praise takes two lines
  view.title = &title;
  auto& titleText = title.addComponent<game::TextIDHelper>();
  titleText.setEnabled(false);
  view.titleText = &titleText;

  GameObject& panel = ui::rect(world, "HighScoreContainer", screen, {0.5f, 0.5f}, {0, -40}, {520, 520});
  ui::image(panel, "art/ui/panels/panel_window").raycastTarget = false;
  view.highScoreContainer = &panel;
  caption(world, "ScoreCaption", panel, {0.5f, 0}, {0, 40}, {440, 56}, "gameover.score", 40, Color::white());
  GameObject& score = ui::rect(world, "GameOverScore", panel, {0.5f, 0}, {0, 170}, {440, 130});
  view.highscore = &outlinedLabel(score, 120, *Color::fromHex("#ff8a3d"));
  caption(world, "BestCaption", panel, {0.5f, 0}, {0, 300}, {440, 56}, "gameover.best", 38, palette::kPlum);
  GameObject& best = ui::rect(world, "GameOverBest", panel, {0.5f, 0}, {0, 380}, {440, 90});
  view.bestScore = &outlinedLabel(best, 72, *Color::fromHex("#5ab4ff"));

  GameObject& next = ui::rect(world, "NextButton", screen, {0.5f, 1}, {0, -300}, {200, 200});
  ui::image(next, "art/ui/buttons/button_next");
  engine::Ref<game::GameOverView> ref(&view);
  ui::button(next, [ref] {
    if (ref) ref->OnNext();
  });
  caption(world, "NextCaption", next, {0.5f, 1}, {0, 10}, {300, 50}, "gameover.next", 34, Color::white());
  view.nextButton = &next;

  buildScoreVoice(s, view);
  buildCharacters(s);
}

}  // namespace scenes
