// The in-run interface and the world markers that go with it: the score panel (top right; the
// hearts take the top left), the hero meter (bottom right), the highscore banner and the
// milestone flag (in the world, behind the tower).
//
// Canvas values are pixels of the 720 x 1280 screen (y down); world values are world units.
#include "engine/animation/particle_system.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/text_mesh_id_helper.hpp"
#include "play/heart.hpp"
#include "play/hero_meter_view.hpp"
#include "play/hero_switch_mark.hpp"
#include "play/pad_button_badge.hpp"
#include "play/highscore_view.hpp"
#include "play/lives_animation.hpp"
#include "play/lives_view.hpp"
#include "play/milestone_view.hpp"
#include "play/return_to_place.hpp"
#include "play/score_view.hpp"
#include "scenes/game/game_scene.hpp"
#include "screens/move_animation.hpp"
#include "templates/palette.hpp"
#include "templates/particle_presets.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using palette::kPlum;

// World art behind the bricks and in front of the landscape.
constexpr int kMarkerOrder = -20;

void buildScore(GameScene& s) {
  engine::World& world = s.world;
  // The panel drops in from above the screen at every run start and leaves at its end (its
  // centre at y 100 shown, -100 hidden: 140 px high, wholly above the top edge).
  static_assert(100 + 140 / 2 <= kTopPanelsBottom, "new bricks come into view below the score panel");
  GameObject& backGround = ui::rect(world, "ScoreBackGround", *s.gamePlayUI, {1, 0}, {-200, -100}, {360, 140});
  auto& slide = backGround.addComponent<game::GamePlayBackGround>();
  slide.shownY = 100;
  slide.hiddenY = -100;
  GameObject& panel = ui::rect(world, "Score", backGround, {0.5f, 0.5f}, {0, 0}, {360, 140});
  ui::image(panel, "art/ui/hud/score_panel");
  GameObject& text = ui::rect(world, "ScoreLabel", panel, {0.5f, 0.5f}, {0, 4}, {320, 110});
  auto& label = ui::label(text, "0", 72, Color::white());
  label.outlineWidth = 4;
  label.outlineColor = kPlum;
  panel.addComponent<game::ReturnToPlace>();
  panel.addComponent<game::ScoreView>().currentHight = &label;
}

void buildHeroMeter(GameScene& s) {
  engine::World& world = s.world;
  GameObject& meter = ui::rect(world, "HeroMeter", *s.gamePlayUI, {1, 1}, {-150, -170}, {240, 240});
  GameObject& container = ui::fill(world, "Container", meter);
  ui::image(ui::fill(world, "GaugeFrame", container), "art/ui/hud/hero_gauge_frame");
  auto& gauge = ui::image(ui::fill(world, "GaugeFill", container), "art/ui/hud/hero_gauge_fill");
  gauge.fillMethod = engine::FillMethod::Radial360;
  gauge.fillOrigin = engine::FillOrigin::Top;
  gauge.fillAmount = 0;
  GameObject& circle = ui::rect(world, "Circle", container, {0.5f, 0.5f}, {0, 0}, {140, 140});
  auto& tint = ui::image(circle, "art/ui/hud/hero_button_circle", *Color::fromHex(game::HeroMeterView::IDLE_TINT));
  GameObject& buttonObject = ui::rect(world, "HeroButton", container, {0.5f, 0.5f}, {0, 0}, {140, 140});
  ui::image(buttonObject, "art/ui/hud/hero_button");
  auto& button = ui::button(buttonObject);
  button.interactable = false;
  button.focusable = false;  // the pad's X or Y presses it (HeroMeterView)
  // The hand points down-right at the button from above its left shoulder.
  GameObject& hand = ui::rect(world, "TutorialHand", container, {0.5f, 0.5f}, {-110, -120}, {140, 170});
  ui::image(hand, "art/ui/hud/hand_pointer").raycastTarget = false;
  hand.setActive(false);
  // The single switch's mark: the brick cue's arrow, pointing at the button from its left.
  GameObject& switchMark = ui::rect(world, "HeroSwitchMark", container, {0.5f, 0.5f}, {-150, 0}, {110, 50});
  ui::image(switchMark, "art/ui/hud/swipe_arrow").raycastTarget = false;
  switchMark.setActive(false);
  container.addComponent<game::HeroSwitchMark>().mark = &switchMark;
  // The pad's X calls the baby: a badge at the button's lower right while a pad is plugged in.
  GameObject& padBadge = ui::rect(world, "HeroPadBadge", container, {0.5f, 0.5f}, {52, 52}, {64, 64});
  ui::image(padBadge, "art/ui/buttons/button_round_blue").raycastTarget = false;
  auto& padLetter = ui::label(ui::rect(world, "Letter", padBadge, {0.5f, 0.5f}, {0, -2}, {56, 56}), "X", 36,
                              Color::white());
  padLetter.outlineWidth = 3;
  padLetter.outlineColor = palette::kPlum;
  padBadge.setActive(false);
  container.addComponent<game::PadButtonBadge>().badge = &padBadge;

  auto& view = meter.addComponent<game::HeroMeterView>();
  view.frame = &gauge;
  view.button = &button;
  view.Circle = &tint;
  view.container = &container;
  view.tutorialHand = &hand;
  view.powerBarFullSound = &sound(meter, "sounds/power_full");
  s.heroMeter = &meter;
}

void buildHighscore(GameScene& s) {
  engine::World& world = s.world;
  // The view's y is set to the highscore at each run start; the banner's dashed line is that height.
  GameObject& marker = world.createObject("Highscore", s.playArea);
  marker.transform().setLocalPosition({0, 0, 0.5f});
  GameObject& swag = world.createObject("Swag", &marker);
  auto& banner = swag.addComponent<engine::SpriteRenderer>();
  banner.setSprite("art/ui/hud/highscore_flag", {{0.5f, 20.0f / 160.0f}, 100});
  banner.sortingOrder = kMarkerOrder;
  swag.setActive(false);

  GameObject& party = world.createObject("Confetti", &marker);
  party.transform().setLocalPosition({0, 3, 0});
  engine::ParticleSystemDef confettiDef = particles::confetti();
  confettiDef.loop = false;
  confettiDef.playOnAwake = false;
  auto& confetti = party.addComponent<engine::ParticleSystem>(confettiDef);
  sound(party, "sounds/confetti").playOnAwake = true;  // bursts with the confetti
  GameObject& cheer = world.createObject("NewBest", &party);
  auto& text = cheer.addComponent<engine::WorldLabel>();
  text.fontSize = 64;
  text.outlineWidth = 4;
  text.outlineColor = kPlum;
  text.sortingOrder = kMarkerOrder + 1;
  cheer.addComponent<game::TextMeshIDHelper>().textID = "hud.new_best";
  party.setActive(false);

  auto& view = marker.addComponent<game::HighscoreView>();
  view.swag = &swag;
  view.confetti = &confetti;
  view.yeahSound = &sound(marker, "sounds/yeah");
}

void buildMilestone(GameScene& s) {
  engine::World& world = s.world;
  GameObject& marker = world.createObject("Milestone", s.playArea);
  GameObject& flag = world.createObject("Flag", &marker);
  auto& art = flag.addComponent<engine::SpriteRenderer>();
  art.setSprite("art/scenery/milestone_flag", {{30.0f / 200.0f, 4.0f / 240.0f}, 100});  // the pole's foot
  art.sortingOrder = kMarkerOrder;
  // The mud thrower's aim point; it follows the milestone brick while a throw is pending.
  GameObject& target = world.createObject("MudTarget", s.playArea);
  auto& view = marker.addComponent<game::MilestoneView>();
  view.target = &target;
  s.mudTarget = &target;
}

// The hearts, top left: one per configured life and a last slot for the lottery's extra life.
// Each slot holds a full and an empty heart; LivesAnimation lets them appear one by one.
void buildLives(GameScene& s) {
  engine::World& world = s.world;
  constexpr int kSlots = 4;    // "lives" 3 and the extra life
  constexpr float kStep = 92;  // pixels between hearts
  static_assert(100 + 100 / 2 <= kTopPanelsBottom, "new bricks come into view below the hearts");
  GameObject& panel = ui::rect(world, "Lives", *s.gamePlayUI, {0, 0}, {30 + kSlots * kStep / 2, 100},
                               {kSlots * kStep, 100});
  auto& view = panel.addComponent<game::LivesView>();
  auto& animation = panel.addComponent<game::LivesAnimation>();
  for (int i = 0; i < kSlots; ++i) {
    const bool extra = i == kSlots - 1;
    GameObject& slot = ui::rect(world, "Heart" + std::to_string(i + 1), panel, {0, 0.5f},
                                {kStep * (float(i) + 0.5f), 0}, {84, 84});
    GameObject& full = ui::fill(world, "Full", slot);
    ui::image(full, extra ? "art/ui/hud/heart_extra" : "art/ui/hud/heart_full").raycastTarget = false;
    GameObject& empty = ui::fill(world, "Empty", slot);
    ui::image(empty, "art/ui/hud/heart_empty").raycastTarget = false;
    auto& heart = slot.addComponent<game::Heart>();
    heart.activeHeart = &full;
    heart.inactiveHeart = &empty;
    heart.setActive(!extra);
    view.hearts.push_back(&heart);
    animation.hearts.push_back(&slot);
  }
}

}  // namespace

void buildHud(GameScene& s) {
  buildLives(s);
  buildScore(s);
  buildHeroMeter(s);
  buildHighscore(s);
  buildMilestone(s);
}

}  // namespace scenes
