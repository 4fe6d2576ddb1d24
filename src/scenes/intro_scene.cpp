// "02_Intro": the two logos with a skip button, while "05_Game" loads behind them.
#include "app/check_framework.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/scene_table.hpp"
#include "screens/intro_view.hpp"
#include "templates/palette.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"

namespace scenes {
namespace {

using palette::kCocoa;
using palette::kCream;

/// Pops in, then bobs gently for as long as it is shown.
std::shared_ptr<const engine::AnimatorController> popAndBob() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState& pop = c->addState("Pop");
  pop.loop = false;
  pop.clip = engine::TransformClip{};
  // The scale overshoots to 1.12 at 0.35 s and settles on exactly 1 at 0.6 s. Bob has no scale
  // keys, so the pop has to end at full size.
  pop.clip->pose.scale.add(0, {0.2f, 0.2f, 1})
      .add(0.35f, {1.12f, 1.12f, 1}, engine::Curve::EaseOut)
      .add(0.6f, {1, 1, 1}, engine::Curve::EaseInOut);
  // The empty list sets no condition, so the pop leads on to the bob by itself. Bob is only a name
  // at this point; the state is added below, and finish() comes after both.
  pop.transitions.push_back({"Bob", {}, 1.0f});
  engine::AnimatorState& bob = c->addState("Bob");
  bob.clip = engine::TransformClip{};
  // The first and last keys match, so one 1.6 s round joins the next without a jump. With y down,
  // -14 is a lift of 14 pixels.
  bob.clip->pose.position.add(0, {0, 0, 0})
      .add(0.8f, {0, -14, 0}, engine::Curve::EaseInOut)
      .add(1.6f, {0, 0, 0}, engine::Curve::EaseInOut);
  c->finish();
  return c;
}

engine::GameObject& brick(engine::World& w, engine::GameObject& parent, const char* name, const char* art,
                          engine::Vec2 at, engine::Vec2 size) {
  engine::GameObject& o = ui::rect(w, name, parent, {0.5f, 0.5f}, at, size);
  ui::image(o, art);
  return o;
}

}  // namespace

void buildIntroScene(engine::World& w, engine::Scene&) {
  w.createObject("CheckFramework").addComponent<game::CheckFramework>();

  engine::GameObject& canvas = ui::canvas(w, "IntroCanvas", 10);
  ui::image(ui::fill(w, "Background", canvas), "", kCream);

  engine::GameObject& velmora = ui::rect(w, "LogoVelmora", canvas, {0.5f, 0.5f}, {0, -40}, {640, 200});
  engine::Label& studio = ui::label(velmora, "Velmora", 112, kCocoa);
  studio.letterSpacing = 6;

  engine::GameObject& marrowby = ui::rect(w, "LogoMarrowby", canvas, {0.5f, 0.5f}, {0, -60}, {600, 640});
  // Three rows of bricks 110 high, stacked edge to edge: their centres are 120, 10 and -100 from
  // the box's middle. Red and blue are 220 wide at -110 and 110, so they meet at x 0, under the
  // middle of the yellow one.
  brick(w, marrowby, "BrickRed", "art/bricks/brick_red", {-110, 120}, {220, 110});
  brick(w, marrowby, "BrickBlue", "art/bricks/brick_blue", {110, 120}, {220, 110});
  brick(w, marrowby, "BrickYellow", "art/bricks/brick_yellow", {0, 10}, {110, 110});
  brick(w, marrowby, "BrickGreen", "art/bricks/brick_green", {0, -100}, {220, 110});
  engine::GameObject& name = ui::rect(w, "Name", marrowby, {0.5f, 0.5f}, {0, 260}, {600, 120});
  ui::label(name, "Marrowby", 84, kCocoa);
  marrowby.addComponent<engine::Animator>(popAndBob());
  // Both logos sit near the middle of the canvas, so this one starts switched off; the view gets
  // its pointer below.
  marrowby.setActive(false);

  engine::GameObject& sounds = w.createObject("Sounds");
  auto& view = w.createObject("IntroView").addComponent<game::IntroView>();
  view.logoVelmora = &studio;
  view.logoMarrowby = &marrowby;
  view.yeah = &soundObject(sounds, "Yeah", "sounds/yeah");
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    view.mascotSounds.push_back(&soundObject(sounds, "Mascot" + n, "sounds/mascot_" + n));
  }

  engine::GameObject& skip = ui::rect(w, "SkipButton", canvas, {1, 1}, {-100, -100}, {140, 140});
  ui::image(skip, "art/ui/buttons/button_next");
  // The handler holds a Ref and tests it at each click, so a click that comes after the view has
  // gone does nothing.
  engine::Ref<game::IntroView> intro = &view;
  ui::button(skip, [intro] {
    if (intro) intro->OnSkipClick();
  });
}

}  // namespace scenes
