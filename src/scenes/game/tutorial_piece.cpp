// The first run's teaching overlay: a welcome card over a full-screen touch blocker, then a
// finger with an arrow and a line of text for each drag. Above the in-run interface.
//
// Where things stand on screen (canvas pixels of 720 x 1280, y down): the tutorial brick waits
// at y 16, 14 and 12 world units, that is at about 490, 590 and 690 pixels from the top, so
// the card sits below it and each finger strokes just under or beside it.
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "scenes/game/game_scene.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"
#include "tutorial/finger_hint_motion.hpp"
#include "tutorial/tutorial_view.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using palette::kPlum;

engine::Label& translated(engine::World& w, GameObject& parent, const std::string& name, const std::string& id,
                          Vec2 anchor, Vec2 offset, Vec2 size, int fontSize, Color color) {
  engine::Label& label = ui::text(ui::rect(w, name, parent, anchor, offset, size), id, fontSize, color);
  label.maxWidth = size.x;
  return label;
}

/// White words with the plum outline, readable over the play field.
engine::Label& hintText(engine::World& w, GameObject& parent, const std::string& id, float y) {
  engine::Label& label = translated(w, parent, "Text", id, {0.5f, 0}, {0, y}, {640, 120}, 46, Color::white());
  label.outlineWidth = 4;
  label.outlineColor = kPlum;
  return label;
}

GameObject& buildWelcome(engine::World& w, GameObject& root) {
  GameObject& card = ui::rect(w, "WelcomeText", root, {0.5f, 0.5f}, {0, 210}, {520, 360});
  ui::image(card, "art/ui/panels/tip_card").raycastTarget = false;
  // The brick the child is about to steer, in the card's round window.
  ui::image(ui::rect(w, "Brick", card, {0, 0}, {260, 150}, {150, 75}), "art/bricks/brick_tutorial").raycastTarget =
      false;
  // Two lines at the most in every language: the words sit under the round window.
  translated(w, card, "Welcome", "tutorial.welcome", {0, 0}, {260, 292}, {480, 84}, 34, kPlum);
  engine::Label& tap = translated(w, card, "Tap", "tutorial.tap", {0.5f, 1}, {0, 60}, {640, 70}, 40, Color::white());
  tap.outlineWidth = 4;
  tap.outlineColor = kPlum;
  return card;
}

struct Stroke {
  Vec2 from, to;       ///< fingertip, pixels from the screen's top middle
  Vec2 arrowAt;        ///< the arrow's centre, the same way
  float arrowDegrees;  ///< the arrow art points right
  bool arrowFlipped;   ///< mirrored to point left
};

/// One step's hint: a finger stroking along `stroke`, an arrow beside the stroke and the
/// step's words lower down.
GameObject& buildFinger(engine::World& w, GameObject& root, const std::string& name, const std::string& textId,
                        const Stroke& stroke) {
  const Vec2 from = stroke.from, to = stroke.to;
  GameObject& hint = ui::fill(w, name, root);
  GameObject& arrow = ui::rect(w, "Arrow", hint, {0.5f, 0}, stroke.arrowAt, {220, 100});
  arrow.transform().setLocalRotation(stroke.arrowDegrees);
  if (stroke.arrowFlipped) arrow.transform().setLocalScale({-1, 1, 1});
  ui::image(arrow, "art/ui/hud/swipe_arrow").raycastTarget = false;
  // The hand's fingertip is at (46, 8) of its 140 x 170 picture: the stroke moves the tip.
  const Vec2 tipToCentre{70 - 46, 85 - 8};
  GameObject& hand = ui::rect(w, "Hand", hint, {0.5f, 0}, from + tipToCentre, {140, 170});
  ui::image(hand, "art/ui/hud/hand_pointer").raycastTarget = false;
  auto& motion = hand.addComponent<game::FingerHintMotion>();
  motion.from = Vec3{from.x + tipToCentre.x, from.y + tipToCentre.y, 0};
  motion.to = Vec3{to.x + tipToCentre.x, to.y + tipToCentre.y, 0};
  motion.seconds = 1.2f;
  hintText(w, hint, textId, 1090);
  return hint;
}

}  // namespace

void buildTutorial(GameScene& s) {
  engine::World& w = s.world;
  GameObject& root = ui::fill(w, "Tutorial", *s.canvas);
  auto& view = root.addComponent<game::TutorialView>();
  engine::Ref<game::TutorialView> ref = &view;

  GameObject& blocker = ui::fill(w, "TutorialBlocker", root);
  ui::image(blocker, "", Color{0.16f, 0.10f, 0.22f, 0.30f});
  ui::button(blocker, [ref] {
    if (ref) ref->OnBlockerClick();
  });
  view.blocker = &blocker;
  view.welcomeText = &buildWelcome(w, root);

  view.fingerLeft = &buildFinger(w, root, "FingerLeft", "tutorial.swipe_left",
                                 {{120, 720}, {-200, 720}, {-40, 860}, 0, true});
  view.fingerRight = &buildFinger(w, root, "FingerRight", "tutorial.swipe_right",
                                  {{-160, 820}, {160, 820}, {0, 960}, 0, false});
  view.fingerDown = &buildFinger(w, root, "FingerDown", "tutorial.swipe_down",
                                 {{200, 620}, {200, 900}, {110, 760}, -90, false});

  view.stepSound = &soundObject(root, "StepSound", "sounds/pop");
  view.doneSound = &soundObject(root, "DoneSound", "sounds/yeah");
}

}  // namespace scenes
