#include "templates/gate.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/focus_group.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "templates/sound_sources.hpp"
#include "templates/palette.hpp"
#include "templates/ui_elements.hpp"
#include "screens/fadeable_canvas_group.hpp"
#include "screens/mb_gate.hpp"
#include "screens/mb_gate_view.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

using palette::kPlum;
const Color kSlate = *Color::fromHex("#5d6e8c");

// Above every other canvas of the game, the tip and intro cards included.
constexpr int kGateCanvasOrder = 100;

struct GatePanel {
  GameObject* background = nullptr;
  GameObject* container = nullptr;
  engine::Label* headline = nullptr;
  engine::Label* task = nullptr;
  engine::Label* result = nullptr;
  engine::Label* question = nullptr;
  std::vector<engine::Button*> keys;
};

// Digit keys in the panel's 3 x 4 field (y 320..780): 1-9 in rows, 0 in the middle below.
GatePanel buildPanel(engine::World& w, GameObject& parent, const std::function<void(std::string)>& onDigit,
                     const std::function<void()>& onClose) {
  GatePanel p;
  p.background = &ui::fill(w, "GateBackground", parent);
  ui::image(*p.background, "art/ui/panels/panel_dim").preserveAspect = false;
  p.background->addComponent<game::FadeableCanvasGroup>().fadeDuration = 0.2f;
  ui::button(*p.background);  // swallows taps beside the panel

  p.container = &ui::rect(w, "GatePanel", parent, {0.5f, 0.5f}, {0, 0}, {640, 820});
  ui::image(*p.container, "art/ui/gate/gate_panel");
  // The keys and the close button are a loop for the pad's focus, come into at a random one: a
  // child mashing the pad presses each key as often as a child tapping at random does.
  p.container->addComponent<engine::FocusGroup>().rowLength = 3;
  // The headline keeps clear of the close button, which overlaps the strip's top-right corner;
  // long translations shrink to their box.
  GameObject& headline = ui::rect(w, "Headline", *p.container, {0.5f, 0}, {0, 88}, {440, 60});
  p.headline = &ui::label(headline, game::Language::Of(w).GetText("gate.headline"), 42, kPlum);
  p.headline->shrinkToFit = true;
  GameObject& question = ui::rect(w, "Question", *p.container, {0.5f, 0}, {0, 140}, {500, 40});
  p.question = &ui::label(question, game::Language::Of(w).GetText("gate.question"), 28, kSlate);
  p.question->shrinkToFit = true;
  // The sum and the pressed digit share the answer box (x 190..450, y 190..290 of the panel):
  // the sum in its left 190 px, the digit in the rest (PlaceAnswerBox gives a two-digit answer more).
  GameObject& task = ui::rect(w, "Task", *p.container, {0.5f, 0}, {-23, 240}, {186, 90});
  p.task = &ui::label(task, "", 44, kPlum);
  p.task->shrinkToFit = true;
  GameObject& result = ui::rect(w, "Result", *p.container, {0.5f, 0}, {97, 240}, {50, 90});
  p.result = &ui::label(result, "", 56, kPlum);  // a pressed digit takes its verdict's colour

  for (int digit = 0; digit <= 9; ++digit) {
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    const int column = digit == 0 ? 1 : (digit - 1) % 3;
    const std::string text = std::to_string(digit);
    GameObject& key = ui::rect(w, "Digit" + text, *p.container, {0, 0},
                               {130.0f + float(column * 190), 382.0f + float(row * 118)}, {160, 120});
    ui::image(key, "art/ui/gate/gate_number_button");
    GameObject& caption = ui::rect(w, "Caption", key, {0.5f, 0}, {0, 52}, {120, 90});
    ui::label(caption, text, 60, kPlum);
    p.keys.push_back(&ui::button(key, [onDigit, text] { onDigit(text); }));
  }

  GameObject& close = ui::rect(w, "GateCloseButton", *p.container, {1, 0}, {-30, 30}, {120, 120});
  ui::image(close, "art/ui/buttons/button_close");
  ui::button(close, onClose);
  return p;
}

/// The panel on `root`, its keys and close button wired to `gate`, its labels given to it.
template <class Gate>
GatePanel buildPanelFor(engine::World& w, GameObject& root, Gate& gate) {
  engine::Ref<Gate> ref(&gate);
  GatePanel p = buildPanel(
      w, root,
      [ref](const std::string& digit) {
        if (ref) ref->OnNumberClick(digit);
      },
      [ref] {
        if (ref) ref->OnCloseClick();
      });
  gate.headline = p.headline;
  gate.task = p.task;
  gate.result = p.result;
  gate.question = p.question;
  for (engine::Button* key : p.keys) gate.keys.emplace_back(key);
  return p;
}

}  // namespace

game::MarrowbyUtils::MBGateView& buildSceneGate(engine::World& world, GameObject& parent) {
  using game::MarrowbyUtils::MBGateView;
  GameObject& root = ui::fill(world, "ParentalGate", parent);
  auto& gate = root.addComponent<MBGateView>();
  GatePanel p = buildPanelFor(world, root, gate);
  gate.background = p.background;
  gate.container = p.container;
  gate.clickSound = &sound(root, "sounds/click");
  p.background->setActive(false);
  p.container->setActive(false);
  return gate;
}

void registerGateTemplate(engine::World& world) {
  using game::MarrowbyUtils::MBGate;
  world.templates().add(MBGate::TEMPLATE, [](engine::World& w, GameObject* parent) {
    // Under a full-screen element it fills it (last sibling, so on top); alone, it is its own
    // canvas above every other.
    GameObject& root = parent ? ui::fill(w, MBGate::TEMPLATE, *parent)
                              : ui::canvas(w, MBGate::TEMPLATE, kGateCanvasOrder);
    buildPanelFor(w, root, root.addComponent<MBGate>());
    return &root;
  });
}

}  // namespace scenes
