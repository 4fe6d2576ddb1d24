// The lottery after the game-over screen. Its ticket is a small stage of its own, far below the
// play area (nothing of the tower reaches it), drawn by the lottery camera over the whole screen
// while the lottery is open. Stage units are screen pixels (the camera's half height is 640), so
// the ticket is 640 x 400 and its prize window 380 x 260 in the middle.
//
// The scratch card: the mask camera looks at the prize window only and renders into the mask
// texture that the scratch layer shows. The wipe draws the silvery layer into the mask; the
// brush's eraser (seen only by the mask camera) clears it stroke by stroke, uncovering the prize
// under it. 125 rub pieces spread over the window (an ellipse, through the pool's scale) count
// the rubbing; the brush touches them through 2D contacts.
//
// The buttons, titles and the first lottery's finger hint are on the lottery's canvas above.
#include <string>

#include "app/game_event.hpp"
#include "app/layers.hpp"
#include "audio/voice_line.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/button.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/templates.hpp"
#include "engine/text/label.hpp"
#include "locale/text_id_helper.hpp"
#include "rewards/brush_controller.hpp"
#include "rewards/lottery_view.hpp"
#include "rewards/particle_pool.hpp"
#include "rewards/render_mask_texture.hpp"
#include "rewards/rubber_reward.hpp"
#include "rewards/winning_sounds_manager.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/palette.hpp"
#include "templates/particle_presets.hpp"
#include "templates/rewards.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"
#include "tutorial/tutorial_lottery_view.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const Vec3 kStage{0, -10000, 0};      // world position of the stage's centre
constexpr float kHalfHeight = 640;    // the lottery camera's half height: 1 unit = 1 pixel
const Vec3 kTicket{0, 30, 0};         // stage units, y up: a little above the middle
const Vec2 kWindow{380, 260};         // the prize window and its scratch layer
constexpr float kParticleScale = 49;  // stock effects are made for 26-unit-high views
constexpr int kTicketOrder = 0, kPictureOrder = 40, kScratchOrder = 60;  // the brushes' coins: 90

GameObject& child(engine::World& world, const std::string& name, GameObject& parent, Vec3 at = {}) {
  GameObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

engine::SpriteRenderer& picture(GameObject& o, const std::string& art, Vec2 size, int order) {
  auto& r = o.addComponent<engine::SpriteRenderer>();
  r.setSprite(art, engine::SpriteDef{{0.5f, 0.5f}, 1});
  r.size = size;
  r.setSortingLayer("UI");
  r.sortingOrder = order;
  return r;
}

/// The ticket's "Show": it pops up from 60 % with a little overshoot.
std::shared_ptr<const engine::AnimatorController> ticketController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addTrigger("Show");
  c->addState("Idle");
  engine::AnimatorState& show = c->addState("Show");
  show.loop = false;
  engine::TransformClip clip;
  clip.pose.scale.add(0, {0.6f, 0.6f, 1}, engine::Curve::EaseInOut)
      .add(0.25f, {1.08f, 1.08f, 1}, engine::Curve::EaseInOut)
      .add(0.4f, {1, 1, 1});
  show.clip = clip;
  c->anyState.push_back({"Show", {{"Show", true}}, std::nullopt});
  c->finish();
  return c;
}

/// The rubbing finger of the first lottery: it sweeps to and fro over the ticket.
std::shared_ptr<const engine::AnimatorController> rubController() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState& rub = c->addState("Rub");
  engine::TransformClip clip;
  clip.pose.position.add(0, {-120, 20, 0}, engine::Curve::EaseInOut)
      .add(0.6f, {120, -20, 0}, engine::Curve::EaseInOut)
      .add(1.2f, {-120, 20, 0});
  rub.clip = clip;
  c->finish();
  return c;
}

void setUpPhysicsLayers(engine::World& world) {
  auto* physics = world.findService<engine::Physics2D>();
  if (!physics) return;
  for (int layer = 0; layer < 32; ++layer) {
    physics->setLayerCollision(game::kScratchPieceLayer, layer, layer == game::kScratchBrushLayer);
    physics->setLayerCollision(game::kScratchBrushLayer, layer, layer == game::kScratchPieceLayer);
  }
}

struct Stage {
  GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
};

/// The German result lines: one manager per kind, never the same line twice in a row.
game::WinningSoundsManager& voices(engine::World& world, GameObject& parent, const std::string& name,
                                   std::initializer_list<const char*> clips) {
  GameObject& o = world.createObject(name, &parent);
  auto& manager = o.addComponent<game::WinningSoundsManager>();
  auto& source = o.addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(source);
  manager.mainAudioSource = &source;
  if (auto* audio = world.findService<engine::Audio>())
    for (const char* clip : clips) manager.audioClips.push_back(audio->clip(clip));
  return manager;
}

void listenTo(GameObject& o, const std::shared_ptr<game::GameEvent>& event, std::function<void()> response) {
  auto& listener = o.addComponent<game::GameEventsListener>();
  listener.gameEvent = event;
  listener.response = {std::move(response)};
}

void buildVoices(engine::World& world, GameObject& parent, game::LotteryView& view) {
  view.winningEvent = std::make_shared<game::GameEvent>("winningEvent");
  view.losingEvent = std::make_shared<game::GameEvent>("losingEvent");
  view.stopSoundEvent = std::make_shared<game::GameEvent>("stopSoundEvent");
  engine::Ref<game::WinningSoundsManager> win(
      &voices(world, parent, "WinVoice", {"sounds/vo_de_lottery_win_1", "sounds/vo_de_lottery_win_2"}));
  engine::Ref<game::WinningSoundsManager> lose(
      &voices(world, parent, "LoseVoice", {"sounds/vo_de_lottery_lose_1", "sounds/vo_de_lottery_lose_2"}));
  GameObject& events = world.createObject("LotteryVoiceEvents", &parent);
  listenTo(events, view.winningEvent, [win] {
    if (win) win->GenerateWinningClip();
  });
  listenTo(events, view.losingEvent, [lose] {
    if (lose) lose->GenerateWinningClip();
  });
  listenTo(events, view.stopSoundEvent, [win, lose] {
    if (win) win->StopSound();
    if (lose) lose->StopSound();
  });
}

void buildScratchCard(GameScene& s, GameObject& ticket, game::LotteryView& view) {
  engine::World& world = s.world;
  // The mask: a texture the size of the window, one texel per stage unit.
  std::shared_ptr<engine::RenderTexture> mask;
  if (auto* render = world.findService<engine::RenderService>())
    mask = render->createRenderTexture(int(kWindow.x), int(kWindow.y));

  GameObject& maskObject = child(world, "MaskCamera", ticket, {0, 0, -10});
  auto& maskCamera = maskObject.addComponent<engine::Camera>();
  maskCamera.orthographicSize = kWindow.y / 2;
  maskCamera.setAspect(kWindow.x / kWindow.y);
  maskCamera.targetTexture = mask;
  maskCamera.cullingMask = 1u << game::kScratchMaskLayer;
  GameObject& cover = child(world, "ScratchCover", ticket);
  cover.setLayer(game::kScratchMaskLayer);
  auto& coverSprite = picture(cover, "art/ui/lottery/scratch_layer", kWindow, 0);
  coverSprite.blend = engine::BlendMode::Replace;  // its rounded corners stay clear in the mask
  auto& maskTexture = maskObject.addComponent<game::RenderMaskTexture>();
  maskTexture.cam = &maskCamera;
  maskTexture.cover = &coverSprite;
  view.maskCamera = &maskTexture;

  GameObject& scratch = child(world, "ScratchArea", ticket);
  auto& layer = scratch.addComponent<engine::SpriteRenderer>();
  if (mask) layer.sprite = engine::Sprite::fromTexture(mask, engine::SpriteDef{{0.5f, 0.5f}, 1});
  layer.size = kWindow;
  layer.setSortingLayer("UI");
  layer.sortingOrder = kScratchOrder;
  view.scratchArea = &scratch;

  // The rub pieces, spread over the window's ellipse.
  GameObject& poolObject = child(world, "ParticlePool", ticket);
  poolObject.transform().setLocalScale(
      {kWindow.x / 2 / game::ParticlePool::kSpread, kWindow.y / 2 / game::ParticlePool::kSpread, 1});
  auto& pool = poolObject.addComponent<game::ParticlePool>();
  pool.clone = kScratchPieceTemplate;
  view.pool = &pool;

  // The brush: a kinematic circle that follows the finger; its eraser paints the mask and a
  // coin shows the child where the finger rubs. Every further finger gets one like it.
  GameObject* brush = world.templates().create(kBrushTemplate, s.root);
  if (brush) brush->setActive(false);

  GameObject& brushHolder = child(world, "BrushController", ticket);
  auto& controller = brushHolder.addComponent<game::BrushController>();
  controller.brush = brush;
  controller.brushSprite = brush ? brush->findChild(kBrushSpriteName) : nullptr;
  controller.brushTemplate = kBrushTemplate;
  controller.scratchSound = &sound(brushHolder, "sounds/scratch", 0.7f, true);
  view.backKey = {};
  s.lotteryBrush = &controller;
}

void buildPrize(GameScene& s, GameObject& ticket, game::LotteryView& view) {
  engine::World& world = s.world;
  GameObject& price = child(world, "Price", ticket);
  view.price = &price;
  GameObject& life = child(world, "WinLiveSprite", price);
  life.transform().setLocalScale({game::LotteryView::kBrickScale, game::LotteryView::kBrickScale, 1});
  auto& heart = life.addComponent<engine::SpriteRenderer>();
  heart.setSprite("art/ui/lottery/extra_life", engine::SpriteDef{{0.5f, 0.5f}, 60});
  heart.setSortingLayer("UI");
  heart.sortingOrder = game::LotteryView::kPrizeOrder;
  view.winLiveSprite = &life;

  GameObject& smelly = child(world, "SmellyImage", ticket);
  view.smellyImage = &picture(smelly, "art/ui/lottery/lose_sock", {200, 200}, kPictureOrder);
  GameObject& item = child(world, "LosingItem", smelly, {110, 70, 0});
  view.losingItem = &picture(item, "art/faces/stink_lines", {90, 90}, kPictureOrder + 1);
  smelly.setActive(false);
  view.smellyItems = {"art/ui/lottery/lose_sock", "art/ui/lottery/lose_fishbone", "art/ui/lottery/lose_boot",
                      "art/ui/lottery/lose_sock"};
  view.losingItems = {"art/faces/stink_lines", "art/faces/fly", "art/faces/stink_lines"};

  // The burst on the prize: a glow and a sparkle shower, both off until the reveal.
  GameObject& effects = child(world, "RewardEffects", ticket, {0, 0, -1});
  effects.transform().setLocalScale({kParticleScale, kParticleScale, 1});
  auto& reward = effects.addComponent<game::RubberReward>();
  GameObject& glow = child(world, "Glow", effects);
  engine::ParticleSystemDef glowDef = particles::glow();
  glowDef.playOnAwake = false;
  reward.part_1 = &glow.addComponent<engine::ParticleSystem>(glowDef);
  GameObject& sparkle = child(world, "Sparkle", effects);
  engine::ParticleSystemDef sparkleDef = particles::confetti();
  sparkleDef.playOnAwake = false;
  sparkleDef.loop = false;
  reward.part_2 = &sparkle.addComponent<engine::ParticleSystem>(sparkleDef);
  view.rewardEffects = &reward;
}

Stage buildStage(GameScene& s, game::LotteryView& view) {
  engine::World& world = s.world;
  Stage stage;
  stage.root = &view.gameObject();
  stage.root->transform().setPosition(kStage);

  GameObject& cameraObject = child(world, "LotteryCamera", *stage.root, {0, 0, -10});
  stage.camera = &cameraObject.addComponent<engine::Camera>();
  stage.camera->orthographicSize = kHalfHeight;
  stage.camera->depth = 5;  // over the play camera
  stage.camera->backgroundColor = *Color::fromHex("#6a4c93");
  stage.camera->cullingMask = ~(1u << game::kScratchMaskLayer);

  GameObject& backdrop = child(world, "BackGround", *stage.root, {0, 0, 20});
  auto& sky = backdrop.addComponent<engine::SpriteRenderer>();
  sky.setSprite("art/scenery/sky", engine::SpriteDef{{0.5f, 0.5f}, 1});
  sky.size = Vec2{720, 1280};
  sky.sortingOrder = -100;
  GameObject& burst = child(world, "Burst", backdrop, {kTicket.x, kTicket.y, 0});
  auto& rays = burst.addComponent<engine::SpriteRenderer>();
  rays.setSprite("art/ui/lottery/win_burst", engine::SpriteDef{{0.5f, 0.5f}, 1});
  rays.size = Vec2{900, 900};
  rays.color = Color{1, 1, 1, 0.45f};
  rays.sortingOrder = -90;
  view.backGround = &backdrop;

  GameObject& ticket = child(world, "Ticket", *stage.root, kTicket);
  auto& animator = ticket.addComponent<engine::Animator>();
  animator.setController(ticketController());
  GameObject& paper = child(world, "TicketImage", ticket);
  view.ticketImage = &picture(paper, "art/ui/lottery/ticket", {640, 400}, kTicketOrder);
  view.lotteryWinningSprites = {"art/ui/lottery/ticket", "art/ui/lottery/ticket_gold", "art/ui/lottery/ticket"};
  view.loseSprite = "art/ui/lottery/ticket_lose";

  buildPrize(s, ticket, view);
  buildScratchCard(s, ticket, view);

  GameObject& confetti = child(world, "Confetti", *stage.root, {0, 700, -2});
  confetti.transform().setLocalScale({kParticleScale, kParticleScale, 1});
  engine::ParticleSystemDef confettiDef = particles::confetti();
  confettiDef.playOnAwake = false;
  confettiDef.loop = false;
  view.confetti = &confetti.addComponent<engine::ParticleSystem>(confettiDef);
  confetti.setActive(false);

  view.winSound = &soundObject(*stage.root, "WinSound", "sounds/win");
  view.looseSound = &soundObject(*stage.root, "LooseSound", "sounds/lose");
  view.appearSound = &soundObject(*stage.root, "AppearSound", "sounds/swoosh");
  view.shineSound = &soundObject(*stage.root, "ShineSound", "sounds/tresor_sparkle");
  view.clickSound = &soundObject(*stage.root, "ClickSound", "sounds/click");
  buildVoices(world, *stage.root, view);
  return stage;
}

engine::Label& outlined(GameObject& o, int size, Color color) {
  auto& label = ui::label(o, "", size, color);
  label.outlineWidth = 4;
  label.outlineColor = palette::kPlum;
  return label;
}

GameObject& roundButton(engine::World& world, const std::string& name, GameObject& parent, Vec2 offset, float size,
                        const std::string& art, const std::string& captionId, std::function<void()> onClick) {
  GameObject& b = ui::rect(world, name, parent, {0.5f, 1}, offset, {size, size});
  ui::image(b, art);
  ui::button(b, std::move(onClick));
  GameObject& caption = ui::rect(world, name + "Caption", b, {0.5f, 1}, {0, 30}, {220, 90});
  engine::Label& text = ui::text(caption, captionId, 30, Color::white());
  text.outlineColor = palette::kPlum;
  text.outlineWidth = 3;
  text.maxWidth = 210;  // a long caption ("Nochmal spielen") takes two lines, not its neighbour's room
  text.verticalAlignment = engine::TextVerticalAlign::Top;
  return b;
}

/// The first lottery's hint: a finger rubbing over the ticket and a line of text. Made before
/// the lottery, whose set-up hides the interface: the hint must have registered by then.
void buildHint(GameScene& s, GameObject& ui) {
  engine::World& world = s.world;
  GameObject& hint = ui::fill(world, "TutorialLottery", ui);
  auto& tutorial = hint.addComponent<game::TutorialLotteryView>();
  GameObject& finger = ui::rect(world, "FingerLottery", hint, {0.5f, 0.5f}, {0, 40}, {0, 0});
  GameObject& hand = ui::rect(world, "Hand", finger, {0.5f, 0.5f}, {40, 60}, {140, 170});
  ui::image(hand, "art/ui/hud/hand_pointer").raycastTarget = false;
  finger.addComponent<engine::Animator>().setController(rubController());
  GameObject& line = ui::rect(world, "HintText", finger, {0.5f, 0.5f}, {0, 230}, {620, 60});
  engine::Label& lineText = ui::text(line, "tutorial.lottery", 40, Color::white());
  lineText.outlineWidth = 4;
  lineText.outlineColor = palette::kPlum;
  finger.setActive(false);
  tutorial.fingerLottery = &finger;
}

void buildInterface(GameScene& s, GameObject& ui, game::LotteryView& view) {
  engine::World& world = s.world;
  GameObject& title = ui::rect(world, "TextTitle", ui, {0.5f, 0}, {0, 200}, {680, 170});
  engine::Label& titleText = ui::text(title, "lottery.title", 64, *Color::fromHex("#ffd84a"));
  titleText.outlineWidth = 4;
  titleText.outlineColor = palette::kPlum;
  titleText.maxWidth = 660;  // long titles take two lines
  view.textTilte = &title;

  GameObject& result = ui::rect(world, "WinLoseText", ui, {0.5f, 0}, {0, 200}, {680, 170});
  outlined(result, 64, *Color::fromHex("#ffd84a")).maxWidth = 660;
  view.winLoseTextHlper = &result.addComponent<game::TextIDHelper>();
  result.setActive(false);
  view.winLoseText = &result;

  engine::Ref<game::LotteryView> ref(&view);
  GameObject& home = roundButton(world, "HomeButton", ui, {-230, -230}, 170, "art/ui/buttons/button_home", "ui.home",
                                 [ref] {
                                   if (ref) ref->OnHome();
                                 });
  GameObject& restart = roundButton(world, "RestartButton", ui, {0, -250}, 220, "art/ui/buttons/button_retry",
                                    "ui.restart", [ref] {
                                      if (ref) ref->OnRestart();
                                    });
  view.restartInLottery = restart.getComponent<engine::Button>();
  GameObject& rewards = roundButton(world, "RewardsButton", ui, {230, -230}, 170, "art/ui/buttons/button_rewards",
                                    "ui.rewards", [ref] {
                                      if (ref) ref->OnRewards();
                                    });
  view.leaveButtons = {home.getComponent<engine::Button>(), rewards.getComponent<engine::Button>()};
}

}  // namespace

void buildLottery(GameScene& s) {
  engine::World& world = s.world;
  setUpPhysicsLayers(world);
  GameObject& canvas = ui::canvas(world, "LotteryCanvas", 5);
  GameObject& ui = ui::fill(world, "LotteryUI", canvas);
  buildHint(s, ui);
  GameObject& screen = world.createObject("Lottery", s.root);
  auto& view = screen.addComponent<game::LotteryView>();
  view.ui = &ui;
  buildInterface(s, ui, view);
  Stage stage = buildStage(s, view);
  s.lotteryBrush->cam = stage.camera;
}

}  // namespace scenes
