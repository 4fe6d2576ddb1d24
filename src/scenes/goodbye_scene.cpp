// "11_Goodbye": the calm end of a day whose play time has reached its limit. A night sky with a
// sleepy moon and a few stars, the baby asleep on a cloud with its "z"s rising, a kind line at
// the top, and in the corner a small grown-ups' button that asks the gate before the parents'
// corner. Canvas pixels of the 720 x 1280 screen (y down); world units of the page camera
// (half-height 13, y up).
#include "engine/animation/particle_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "scenes/scene_table.hpp"
#include "screens/goodbye_screen.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/ui_safe_area.hpp"
#include "templates/gate.hpp"
#include "templates/page_sky.hpp"
#include "templates/palette.hpp"
#include "templates/particle_presets.hpp"
#include "templates/rigs.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Curve;
using engine::GameObject;
using engine::Vec2;

void goodbyeKey(engine::SkeletonData& data, const char* part,
                const std::function<void(engine::SkeletonChannel&)>& keys) {
  if (int p = data.findPart(part); p >= 0) keys(data.animations.back().channel(p));
}

/// Slow breathing with the eyes shut and the sleeping mouth, the head leant to one side.
void addGoodbyeSleep(engine::SkeletonData& data) {
  data.addAnimation("sleep", 3.6f);
  goodbyeKey(data, "body", [](engine::SkeletonChannel& c) {
    c.pose.scale.add(0, {1, 1, 1}, Curve::EaseInOut)
        .add(1.8f, {1.04f, 0.97f, 1}, Curve::EaseInOut)
        .add(3.6f, {1, 1, 1});
  });
  goodbyeKey(data, "head", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, 10).add(3.6f, 10); });
  goodbyeKey(data, "arm_r", [](engine::SkeletonChannel& c) { c.pose.rotation.add(0, -150).add(3.6f, -150); });
  for (const char* shown : {"eyes_closed", "mouth_sleep"})
    goodbyeKey(data, shown, [](engine::SkeletonChannel& c) { c.visible.add(0, true, Curve::Stepped); });
  for (const char* hidden : {"eyes_open", "mouth_smile", "mouth_open", "mud"})
    goodbyeKey(data, hidden, [](engine::SkeletonChannel& c) { c.visible.add(0, false, Curve::Stepped); });
}

void buildNight(engine::World& w) {
  PageSkyLook night;
  night.background = *Color::fromHex("#1f2a57");
  night.tint = Color{0.32f, 0.36f, 0.62f, 1};
  buildPageSky(w, night);

  GameObject& moon = w.createObject("Moon");
  moon.transform().setPosition({4.4f, 10.4f, 30});
  auto& moonSprite = moon.addComponent<engine::SpriteRenderer>();
  moonSprite.setSprite("art/scenery/moon");
  moonSprite.size = Vec2{3.4f, 3.4f};
  moonSprite.sortingOrder = -80;
  const struct {
    float x, y, size;
  } stars[] = {{-5.2f, 10.4f, 0.7f}, {-2.4f, 11.6f, 0.45f}, {1.2f, 11.2f, 0.55f},
               {6.2f, 1.8f, 0.5f},   {-6.0f, 0.4f, 0.4f},   {-4.6f, -2.6f, 0.35f}};
  for (const auto& s : stars) {
    GameObject& star = w.createObject("Star");
    star.transform().setPosition({s.x, s.y, 30});
    auto& r = star.addComponent<engine::SpriteRenderer>();
    r.setSprite("art/ui/rewards/star");
    r.size = Vec2{s.size, s.size};
    r.color = Color{1, 0.96f, 0.8f, 0.9f};
    r.sortingOrder = -80;
  }

  // The baby asleep on a cloud, low on the page.
  GameObject& bed = w.createObject("Bed");
  bed.transform().setPosition({0, -7.4f, 20});
  auto& cloud = bed.addComponent<engine::SpriteRenderer>();
  cloud.setSprite("art/scenery/cloud_1");
  cloud.size = Vec2{9, 4.4f};
  cloud.color = Color{0.85f, 0.88f, 1, 1};
  cloud.sortingOrder = -10;  // behind the baby
  RigDef def;
  def.folder = "art/characters/baby";
  def.name = "SleepingBaby";
  def.sortingOrder = 5;
  def.scale = 1.1f;
  Rig rig = buildRig(w, nullptr, def);
  if (!rig.root) return;
  rig.root->transform().setPosition({0, -8.2f, 25});
  addGoodbyeSleep(*rig.skeleton);
  addSkeletonAnimation(rig).setAnimation(0, "sleep", true);
  GameObject& z = w.createObject("SleepParticles", rig.root);
  z.transform().setLocalPosition({0.6f, 3.8f, -0.1f});
  z.addComponent<engine::ParticleSystem>(particles::sleepZ());
  z.addComponent<engine::ParticleRenderer>().sortingOrder = 20;
}

}  // namespace

void buildGoodbyeScene(engine::World& w, engine::Scene&) {
  buildNight(w);

  GameObject& canvas = ui::canvas(w, "GoodbyeCanvas");
  GameObject& safe = ui::fill(w, "SafeArea", canvas);
  safe.addComponent<game::UISafeArea>();
  auto& screen = safe.addComponent<game::GoodbyeScreen>();
  engine::Ref<game::GoodbyeScreen> ref(&screen);
  screen.clickSound = &sound(safe, "sounds/click");

  GameObject& line = ui::rect(w, "GoodbyeText", safe, {0.5f, 0}, {0, 420}, {600, 240});
  auto& text = ui::label(line, game::Language::Of(w).GetText("goodbye.text"), 52, Color::white());
  text.outlineWidth = 4;
  text.outlineColor = palette::kPlum;
  text.maxWidth = 600;
  text.shrinkToFit = true;

  // Small and out of the way: for a grown-up, not a button a child is asked to press.
  GameObject& grownUps = ui::rect(w, "GrownUpsButton", safe, {1, 1}, {-80, -110}, {96, 96});
  ui::image(grownUps, "art/ui/buttons/button_settings").color = Color{1, 1, 1, 0.75f};
  ui::button(grownUps, [ref] {
    if (ref) ref->OnGrownUpsClick();
  });
  GameObject& caption = ui::rect(w, "Caption", grownUps, {0.5f, 1}, {-30, 28}, {200, 40});
  auto& captionLabel = ui::label(caption, game::Language::Of(w).GetText("parents.corner"), 22, Color::white());
  captionLabel.outlineWidth = 2;
  captionLabel.outlineColor = palette::kPlum;
  captionLabel.shrinkToFit = true;

  screen.parentalGate = &buildSceneGate(w, canvas);
}

}  // namespace scenes
