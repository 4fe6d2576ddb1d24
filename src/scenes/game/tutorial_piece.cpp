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

struct WelcomeCard {
  GameObject* card;
  GameObject* tapLine;
  GameObject* tapOrPressLine;
};

WelcomeCard buildWelcome(engine::World& w, GameObject& root) {
  GameObject& card = ui::rect(w, "WelcomeText", root, {0.5f, 0.5f}, {0, 210}, {520, 360});
  ui::image(card, "art/ui/panels/tip_card").raycastTarget = false;
  // The brick the child is about to steer, in the card's round window.
  ui::image(ui::rect(w, "Brick", card, {0, 0}, {260, 150}, {150, 75}), "art/bricks/brick_tutorial").raycastTarget =
      false;
  // Two lines at the most in every language: the words sit under the round window.
  translated(w, card, "Welcome", "tutorial.welcome", {0, 0}, {260, 292}, {480, 84}, 34, kPlum);
  auto line = [&](const char* name, const char* id) -> GameObject& {
    engine::Label& l = translated(w, card, name, id, {0.5f, 1}, {0, 60}, {640, 70}, 40, Color::white());
    l.outlineWidth = 4;
    l.outlineColor = kPlum;
    return l.gameObject();
  };
  GameObject& tap = line("Tap", "tutorial.tap");
  GameObject& tapOrPress = line("TapOrPress", "tutorial.tap_or_press");
  tapOrPress.setActive(false);
  return {&card, &tap, &tapOrPress};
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

/// A hint without dragging: a hand tapping at `at` (pixels from the screen's top middle), with
/// an arrow beside it when `arrowAt` is given, and the step's words lower down.
GameObject& buildTap(engine::World& w, GameObject& root, const std::string& name, const std::string& textId, Vec2 at,
                     const Stroke* arrow) {
  GameObject& hint = ui::fill(w, name, root);
  if (arrow) {
    GameObject& a = ui::rect(w, "Arrow", hint, {0.5f, 0}, arrow->arrowAt, {220, 100});
    a.transform().setLocalRotation(arrow->arrowDegrees);
    if (arrow->arrowFlipped) a.transform().setLocalScale({-1, 1, 1});
    ui::image(a, "art/ui/hud/swipe_arrow").raycastTarget = false;
  }
  const Vec2 tipToCentre{70 - 46, 85 - 8};
  GameObject& hand = ui::rect(w, "Hand", hint, {0.5f, 0}, at + tipToCentre, {140, 170});
  ui::image(hand, "art/ui/hud/hand_pointer").raycastTarget = false;
  // A short press onto the glass, again and again.
  auto& motion = hand.addComponent<game::FingerHintMotion>();
  motion.from = Vec3{at.x + tipToCentre.x, at.y + tipToCentre.y - 50, 0};
  motion.to = Vec3{at.x + tipToCentre.x, at.y + tipToCentre.y, 0};
  motion.seconds = 0.5f;
  hintText(w, hint, textId, 1090);
  return hint;
}

/// A hint for the single switch: only the words; the switch's own mark beside the brick shows
/// what the press does.
GameObject& buildPress(engine::World& w, GameObject& root, const std::string& name, const std::string& textId) {
  GameObject& hint = ui::fill(w, name, root);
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
  const WelcomeCard welcome = buildWelcome(w, root);
  view.welcomeText = welcome.card;
  view.tapLine = welcome.tapLine;
  view.tapOrPressLine = welcome.tapOrPressLine;

  view.fingerLeft = &buildFinger(w, root, "FingerLeft", "tutorial.swipe_left",
                                 {{120, 720}, {-200, 720}, {-40, 860}, 0, true});
  view.fingerRight = &buildFinger(w, root, "FingerRight", "tutorial.swipe_right",
                                  {{-160, 820}, {160, 820}, {0, 960}, 0, false});
  view.fingerDown = &buildFinger(w, root, "FingerDown", "tutorial.swipe_down",
                                 {{200, 620}, {200, 900}, {110, 760}, -90, false});

  // Taps far out on each side, clear of the brick's shadow on its way there; the drop's tap on
  // the shadow under the brick, which has just come back to the middle.
  const Stroke leftArrow{{}, {}, {-230, 660}, 0, true}, rightArrow{{}, {}, {230, 660}, 0, false};
  view.tapLeft = &buildTap(w, root, "TapLeft", "tutorial.tap_left", {-290, 760}, &leftArrow);
  view.tapRight = &buildTap(w, root, "TapRight", "tutorial.tap_right", {290, 760}, &rightArrow);
  view.tapDown = &buildTap(w, root, "TapDown", "tutorial.tap_drop", {20, 900}, nullptr);
  view.pressLeft = &buildPress(w, root, "PressLeft", "tutorial.press_left");
  view.pressRight = &buildPress(w, root, "PressRight", "tutorial.press_right");
  view.pressDown = &buildPress(w, root, "PressDown", "tutorial.press_drop");

  view.stepSound = &soundObject(root, "StepSound", "sounds/pop");
  view.doneSound = &soundObject(root, "DoneSound", "sounds/yeah");
}

}  // namespace scenes
