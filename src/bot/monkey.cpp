#include "bot/monkey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bot/event_tap.hpp"
#include "engine/app/app.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_player.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/ui_event_system.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/text/label.hpp"
#include "screens/mb_gate.hpp"
#include "screens/mb_gate_view.hpp"

namespace bot {

namespace {

constexpr int kKeptInputs = 50;            // inputs shown with a soft-lock
constexpr int kGateSearchFrames = 30;      // frames between searches of the world for gates
constexpr int kButtonLookFrames = 6;       // frames between looks at what can be pressed
constexpr double kAnswerLeadsSeconds = 3;  // from a gate's right answer to the address it opens
// The monkey's draws come from a stream of their own, not the game's; any seed maps to its own
// stream (an xor loses nothing, where `seed | 1` gave seeds 2 and 3 the same child).
constexpr uint64_t kMonkeyStream = 0x6d6f6e6b6579ull;  // "monkey"

// The loaded scenes, folded into one number.
uint64_t sceneSignature(engine::World& world) {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int i = 0; i < world.scenes().sceneCount(); ++i)
    for (char c : world.scenes().sceneAt(i).name()) mix(uint64_t(c));
  return h;
}

bool within(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// One gesture of a child: a few events over a few frames.
struct Gesture {
  std::vector<std::pair<int, engine::InputEvent>> steps;  // frames from its start, event
  int frame = 0;
  size_t next = 0;
  bool done() const { return next >= steps.size(); }
};

class Monkey final : public engine::InputSource {
 public:
  Monkey(engine::App& app, MonkeyOptions options, std::shared_ptr<MonkeyResult> result)
      : app_(app), options_(options), random_(options.seed ^ kMonkeyStream), result_(std::move(result)) {
    // The tap lives as long as the app, like the monkey: the capture stays valid.
    EventTap::of(app).add([this](const fw::Event&) { lastChange_ = app_.time(); });
  }

  void advance(float /*time*/, engine::ScriptTarget& target) override {
    target_ = &target;
    watch();
    if (gesture_) {
      play();
      return;
    }
    if (waitFrames_ > 0) {
      --waitFrames_;
      return;
    }
    if (result_->inputs >= options_.inputs) {
      finish();
      return;
    }
    start();
    play();
  }

 private:
  engine::Vec2 anywhere() {
    return {random_.range(0.f, float(engine::Screen::width())), random_.range(0.f, float(engine::Screen::height()))};
  }

  // The middles of the elements a finger can press now: interactable, on the screen, and the
  // topmost there (a gate's dimmed backdrop covers the buttons under it).
  std::vector<std::pair<engine::Vec2, const engine::GameObject*>> pressable() {
    app_.render().walkCanvases(false);
    const auto& targets = app_.render().ui().targets();  // drawn last is on top
    std::vector<std::pair<engine::Vec2, const engine::GameObject*>> found;
    for (size_t i = 0; i < targets.size(); ++i) {
      if (!targets[i].interactable) continue;
      const engine::Vec2 c = targets[i].centre();
      if (c.x < 0 || c.y < 0 || c.x >= float(engine::Screen::width()) || c.y >= float(engine::Screen::height()))
        continue;
      const bool covered = std::any_of(targets.begin() + long(i) + 1, targets.end(), [&](const auto& above) {
        return above.contains(c) && !within(*above.object, *targets[i].object);  // a button's own label presses it
      });
      if (!covered) found.emplace_back(c, targets[i].object);
    }
    return found;
  }

  // The middle of a random element a finger can press.
  std::optional<engine::Vec2> aButton() {
    const auto buttons = pressable();
    if (buttons.empty()) return std::nullopt;
    return buttons[size_t(random_.range(0, int(buttons.size())))].first;
  }

  // What a child can press, by name: a screen coming or going (a gate opened and closed) is a
  // change even when it raises no event.
  uint64_t buttonSignature() {
    uint64_t h = 1469598103934665603ull;
    for (const auto& [centre, object] : pressable()) {
      for (char c : object->name()) h = (h ^ uint64_t(uint8_t(c))) * 1099511628211ull;
      h = (h ^ 0xffu) * 1099511628211ull;
    }
    return h;
  }

  void add(Gesture& g, int frame, engine::InputEvent e) { g.steps.emplace_back(frame, std::move(e)); }

  void tapAt(Gesture& g, int finger, engine::Vec2 at, int holdFrames) {
    add(g, 0, engine::fingerDown(finger, at));
    add(g, holdFrames, engine::fingerUp(finger, at));
  }

  void dragAlong(Gesture& g, engine::Vec2 from, engine::Vec2 to, int frames) {
    add(g, 0, engine::fingerDown(0, from));
    for (int i = 1; i <= frames; ++i) add(g, i, engine::fingerMove(0, from + (to - from) * (float(i) / float(frames))));
    add(g, frames + 1, engine::fingerUp(0, to));
  }

  // A game controller mashed: a few presses of its cross and buttons, now and then the stick
  // pushed somewhere and let go, now and then A held a while.
  void mashPad(Gesture& g) {
    using engine::PadButton;
    constexpr PadButton kButtons[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,
                                      PadButton::DpadRight, PadButton::A, PadButton::A,
                                      PadButton::B, PadButton::X, PadButton::Y,
                                      PadButton::Start};
    int frame = 0;
    for (int presses = random_.rangeInclusive(1, 6); presses > 0; --presses) {
      const float what = random_.value();
      if (what < 0.15f) {
        const engine::Vec2 lean{random_.range(-1.f, 1.f), random_.range(-1.f, 1.f)};
        const int hold = random_.rangeInclusive(5, 90);
        add(g, frame, engine::PadAxisMoved{engine::PadAxis::LeftX, lean.x, 0});
        add(g, frame, engine::PadAxisMoved{engine::PadAxis::LeftY, lean.y, 0});
        add(g, frame + hold, engine::PadAxisMoved{engine::PadAxis::LeftX, 0, 0});
        add(g, frame + hold, engine::PadAxisMoved{engine::PadAxis::LeftY, 0, 0});
        frame += hold;
      } else {
        const PadButton b = kButtons[size_t(random_.range(0, int(std::size(kButtons))))];
        const bool longHold = b == PadButton::A && what > 0.93f;
        const int hold = longHold ? random_.rangeInclusive(60, 240) : random_.rangeInclusive(1, 6);
        add(g, frame, engine::PadButtonDown{b, 0});
        add(g, frame + hold, engine::PadButtonUp{b, 0});
        frame += hold;
      }
      frame += random_.rangeInclusive(2, 12);
    }
  }

  // The line that plays `e` again; a stick's axes, which come one at a time, as the stick stood.
  std::string lineOf(const engine::InputEvent& e) {
    if (const auto* axis = std::get_if<engine::PadAxisMoved>(&e)) {
      (axis->axis == engine::PadAxis::LeftX ? stick_.x : stick_.y) = axis->value;
      return engine::stickLine(app_.time(), stick_, axis->pad);
    }
    return engine::scriptLine(app_.time(), e);
  }

  void start() {
    Gesture g;
    const float pick = random_.value();
    if (pick < 0.30f) {
      const auto button = aButton();
      tapAt(g, 0, button ? *button : anywhere(), random_.rangeInclusive(1, 6));
    } else if (pick < 0.44f) {
      tapAt(g, 0, anywhere(), random_.rangeInclusive(1, 6));
    } else if (pick < 0.52f) {
      mashPad(g);
    } else if (pick < 0.67f) {
      dragAlong(g, anywhere(), anywhere(), random_.rangeInclusive(8, 50));
    } else if (pick < 0.77f) {  // a swipe: far and fast
      const engine::Vec2 from = anywhere();
      const engine::Vec2 to = from + engine::Vec2{random_.range(-600.f, 600.f), random_.range(-900.f, 900.f)};
      dragAlong(g, from, to, random_.rangeInclusive(2, 5));
    } else if (pick < 0.86f) {  // the back key, now and then held or pressed twice
      const engine::Key key = random_.value() < 0.7f ? engine::Key::Escape : engine::Key::Back;
      const int hold = random_.value() < 0.2f ? random_.rangeInclusive(20, 90) : 1;
      add(g, 0, engine::KeyDown{key});
      add(g, hold, engine::KeyUp{key});
      if (random_.value() < 0.25f) {
        add(g, hold + 2, engine::KeyDown{key});
        add(g, hold + 3, engine::KeyUp{key});
      }
    } else if (pick < 0.93f) {  // a long hold, the finger wandering a little
      const engine::Vec2 at = anywhere();
      const int hold = random_.rangeInclusive(60, 240);
      add(g, 0, engine::fingerDown(0, at));
      for (int i = 10; i < hold; i += 10)
        add(g, i, engine::fingerMove(0, at + engine::Vec2{random_.range(-8.f, 8.f), random_.range(-8.f, 8.f)}));
      add(g, hold, engine::fingerUp(0, at));
    } else if (pick < 0.97f) {  // two fingers at once
      tapAt(g, 0, anywhere(), 3);
      tapAt(g, 1, anywhere(), 4);
    } else {  // the window changes size (a phone turned, a window dragged)
      add(g, 0, engine::WindowResized{random_.rangeInclusive(320, 2560), random_.rangeInclusive(320, 1600)});
    }
    std::stable_sort(g.steps.begin(), g.steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ++result_->inputs;
    kept_.emplace_back();
    if (kept_.size() > kKeptInputs) kept_.pop_front();
    gesture_ = std::move(g);
  }

  void play() {
    Gesture& g = *gesture_;
    while (!g.done() && g.steps[g.next].first <= g.frame) {
      const engine::InputEvent& e = g.steps[g.next++].second;
      kept_.back().push_back(lineOf(e));
      target_->feed(e);
    }
    ++g.frame;
    if (g.done()) {
      gesture_.reset();
      // Mostly a moment between inputs, now and then a flurry or a long pause.
      const float pace = random_.value();
      waitFrames_ = pace < 0.15f ? 0 : pace < 0.9f ? random_.rangeInclusive(3, 40) : random_.rangeInclusive(60, 300);
    }
  }

  void watch() {
    engine::World& world = app_.world();
    const double now = app_.time();
    if (lastChange_ < 0) lastChange_ = now;
    for (int i = 0; i < world.scenes().sceneCount(); ++i) visited_.insert(world.scenes().sceneAt(i).name());
    result_->scenesVisited = int(visited_.size());
    bool changed = false;
    if (const uint64_t scenes = sceneSignature(world); scenes != scenes_) {
      scenes_ = scenes;
      changed = true;
    }
    // Laying the interface out is most of the monkey's own time: a look every few frames is
    // soon enough for a detector that waits a minute (and for the gates, which judge for 0.5 s).
    if (++framesSinceButtonLook_ >= kButtonLookFrames) {
      framesSinceButtonLook_ = 0;
      if (const uint64_t buttons = buttonSignature(); buttons != buttons_) {
        buttons_ = buttons;
        changed = true;
      }
    }
    if (changed) lastChange_ = now;
    watchGates(now, changed);
    const auto& opened = app_.platform().openedUrls();
    for (; seenUrls_ < opened.size(); ++seenUrls_) {
      if (rightAnswerAt_ >= 0 && now - rightAnswerAt_ <= kAnswerLeadsSeconds) {
        rightAnswerAt_ = -1;  // one right answer lets one address through
        ++result_->gatedAddresses;
        continue;
      }
      ++result_->ungatedAddresses;
      std::printf("monkey: address opened without a right answer of the grown-ups' gate: %s\n",
                  opened[seenUrls_].c_str());
    }
    if (now - lastChange_ >= options_.lockSeconds && !lockReported_) {
      lockReported_ = true;
      ++result_->softLocks;
      reportLock(now);
    }
    if (now - lastChange_ < options_.lockSeconds) lockReported_ = false;
  }

  // A gate judging the digit that answers its question: what lets an address through. Looking
  // through the whole world every frame would be most of the monkey's time, so the gates found
  // are kept until the screen changes (a gate showing up changes what can be pressed), one of
  // them goes, or half a second passes.
  void watchGates(double now, bool screenChanged) {
    using game::MarrowbyUtils::MBGate;
    using game::MarrowbyUtils::MBGateView;
    const auto gone = [](const auto& ref) { return !ref; };
    if (screenChanged || ++framesSinceGateSearch_ >= kGateSearchFrames ||
        std::any_of(gateViews_.begin(), gateViews_.end(), gone) || std::any_of(gates_.begin(), gates_.end(), gone)) {
      framesSinceGateSearch_ = 0;
      const auto views = app_.world().findAll<MBGateView>();
      gateViews_.assign(views.begin(), views.end());
      const auto gates = app_.world().findAll<MBGate>();
      gates_.assign(gates.begin(), gates.end());
    }
    for (const auto& ref : gateViews_)
      if (const MBGateView* gate = ref.get();
          gate && gate->_checkingResult && gate->result && gate->result->text == gate->_correctResult)
        rightAnswerAt_ = now;
    for (const auto& ref : gates_)
      if (const MBGate* gate = ref.get(); gate && gate->checkingResult && gate->input == gate->correctResult)
        rightAnswerAt_ = now;
  }

  void reportLock(double now) {
    std::printf("monkey: soft-lock at %.2f s: nothing changed for %.0f s (scenes:", now, options_.lockSeconds);
    for (int i = 0; i < app_.world().scenes().sceneCount(); ++i)
      std::printf(" %s", app_.world().scenes().sceneAt(i).name().c_str());
    std::printf("; time scale %.2f). The last inputs, as a script:\n", app_.world().clock().timeScale);
    for (const auto& input : kept_)
      for (const std::string& line : input) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  void finish() {
    result_->finished = true;
    target_->quit();
  }

  engine::App& app_;
  MonkeyOptions options_;
  engine::Random random_;
  engine::ScriptTarget* target_ = nullptr;
  std::optional<Gesture> gesture_;
  std::shared_ptr<MonkeyResult> result_;
  int waitFrames_ = 0;
  std::deque<std::vector<std::string>> kept_;
  engine::Vec2 stick_;  // the mashed pad's stick as last pushed
  std::set<std::string> visited_;
  uint64_t scenes_ = 0;
  uint64_t buttons_ = 0;
  std::vector<engine::Ref<game::MarrowbyUtils::MBGateView>> gateViews_;
  std::vector<engine::Ref<game::MarrowbyUtils::MBGate>> gates_;
  int framesSinceGateSearch_ = 0;
  int framesSinceButtonLook_ = 0;
  double lastChange_ = -1;
  size_t seenUrls_ = 0;
  double rightAnswerAt_ = -1;
  bool lockReported_ = false;
};

}  // namespace

std::shared_ptr<const MonkeyResult> attachMonkey(engine::App& app, const MonkeyOptions& options) {
  auto result = std::make_shared<MonkeyResult>();
  result->asked = options.inputs;
  app.addInputSource(std::make_unique<Monkey>(app, options, result));
  EventTap::of(app).hook();
  return result;
}

void printMonkeySummary(const MonkeyResult& result, double seconds) {
  std::printf(
      "monkey: %ld inputs, %.0f s, scenes visited %d, soft-locks %d, addresses through the gate %d, "
      "without it %d",
      result.inputs, seconds, result.scenesVisited, result.softLocks, result.gatedAddresses, result.ungatedAddresses);
  if (!result.finished) std::printf("; the game quit after input %ld of %ld", result.inputs, result.asked);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace bot
