#include "engine/render/ui_focus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/button.hpp"
#include "engine/render/draw_batch.hpp"
#include "engine/render/focus_group.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/render/ui_event_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

Vec2 unitOf(FocusDirection d) {
  switch (d) {
    case FocusDirection::Left: return {-1, 0};
    case FocusDirection::Right: return {1, 0};
    case FocusDirection::Up: return {0, -1};
    case FocusDirection::Down: return {0, 1};
  }
  return {};
}

std::optional<FocusDirection> directionOfKey(Key key) {
  switch (key) {
    case Key::Left: return FocusDirection::Left;
    case Key::Right: return FocusDirection::Right;
    case Key::Up: return FocusDirection::Up;
    case Key::Down: return FocusDirection::Down;
    default: return std::nullopt;
  }
}

std::optional<FocusDirection> directionOfPad(PadButton b) {
  switch (b) {
    case PadButton::DpadLeft: return FocusDirection::Left;
    case PadButton::DpadRight: return FocusDirection::Right;
    case PadButton::DpadUp: return FocusDirection::Up;
    case PadButton::DpadDown: return FocusDirection::Down;
    default: return std::nullopt;
  }
}

bool pressesWithKey(Key key) { return key == Key::Space || key == Key::Enter; }

// The box round a laid-out element on screen.
void boxOf(const UiEventSystem::Target& t, Vec2& min, Vec2& max) {
  const Affine2 toCanvas = Affine2{t.inv[0], t.inv[1], t.inv[2], t.inv[3], t.inv[4], t.inv[5]}.inverse();
  const Vec2 corners[4] = {toCanvas.apply(t.min), toCanvas.apply({t.max.x, t.min.y}), toCanvas.apply(t.max),
                           toCanvas.apply({t.min.x, t.max.y})};
  min = max = corners[0];
  for (const Vec2& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
}

FocusGroup* groupOf(GameObject& object) {
  for (GameObject* o = object.parent(); o; o = o->parent())
    if (auto* g = o->getComponent<FocusGroup>(); g && g->enabled()) return g;
  return nullptr;
}

// The dim behind a panel, or a page-wide "tap anywhere": nine tenths of the screen each way.
bool fillsTheScreen(const FocusCandidate& c) {
  return c.max.x - c.min.x >= 0.9f * float(Screen::width()) && c.max.y - c.min.y >= 0.9f * float(Screen::height());
}

}  // namespace

float FocusRingStyle::gap(double seconds) const {
  // A gentle pulse: the ring breathes a few pixels in and out, a little under once a second.
  const float breath = pulse ? 0.5f + 0.5f * float(std::sin(seconds * 2 * kPi * 0.8)) : 0.5f;
  return 6 + 5 * breath;
}

std::optional<size_t> nearestInDirection(const std::vector<FocusCandidate>& candidates, size_t from,
                                         FocusDirection direction) {
  if (from >= candidates.size()) return std::nullopt;
  const Vec2 origin = candidates[from].centre();
  const Vec2 unit = unitOf(direction);
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (i == from) continue;
    const Vec2 d = candidates[i].centre() - origin;
    const float along = d.x * unit.x + d.y * unit.y;
    // Its middle beyond this button's edge: a neighbour in the row is not below it, however
    // little lower it sits.
    const Vec2 half = (candidates[from].max - candidates[from].min) * 0.5f;
    if (along <= std::fabs(half.x * unit.x + half.y * unit.y)) continue;
    const float aside = std::fabs(d.x * unit.y - d.y * unit.x);
    // Off to the side counts double: the button straight ahead before a nearer one askew.
    const float score = along + 2 * aside;
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

int stepInLoop(int index, int count, int rowLength, FocusDirection direction) {
  if (count <= 0) return 0;
  int step = 0;
  switch (direction) {
    case FocusDirection::Left: step = -1; break;
    case FocusDirection::Right: step = 1; break;
    case FocusDirection::Up: step = -std::max(1, rowLength); break;
    case FocusDirection::Down: step = std::max(1, rowLength); break;
  }
  return ((index + step) % count + count) % count;
}

std::vector<FocusCandidate> UiFocus::candidates() {
  service_.walkCanvases(false);
  std::vector<FocusCandidate> out;
  for (const UiEventSystem::Target& t : ui_.targets()) {
    if (!t.interactable) continue;
    auto* button = t.object->getComponent<Button>();
    if (!button || !button->interactable || !button->focusable || !button->isActiveAndEnabled()) continue;
    // Only what a finger at its middle would press: nothing drawn over it there.
    const UiEventSystem::Target* top = ui_.topmostLaidOut(t.centre());
    if (!top || &UiEventSystem::handlerOf(*top->object) != t.object) continue;
    FocusCandidate c;
    c.object = t.object;
    boxOf(t, c.min, c.max);
    c.group = groupOf(*t.object);
    out.push_back(c);
  }
  if (std::any_of(out.begin(), out.end(), [](const FocusCandidate& c) { return !fillsTheScreen(c); }))
    std::erase_if(out, fillsTheScreen);
  // Each group's places in the order its buttons are drawn, which is their order under it.
  for (size_t i = 0; i < out.size(); ++i) {
    if (!out[i].group) continue;
    int place = 0;
    for (size_t j = 0; j < i; ++j) place += out[j].group == out[i].group ? 1 : 0;
    out[i].groupIndex = place;
  }
  return out;
}

std::optional<size_t> UiFocus::indexOf(const std::vector<FocusCandidate>& candidates, const GameObject* object) const {
  if (!object) return std::nullopt;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (candidates[i].object == object) return i;
  return std::nullopt;
}

size_t UiFocus::defaultOf(const std::vector<FocusCandidate>& candidates, const std::vector<size_t>& among) {
  // A group is come into at a random place.
  for (size_t i : among) {
    FocusGroup* group = candidates[i].group;
    if (!group) continue;
    std::vector<size_t> members;
    for (size_t j : among)
      if (candidates[j].group == group) members.push_back(j);
    return members[size_t(world_.random().range(0, int(members.size())))];
  }
  // Else the largest button (a screen's main one is its largest), the first in reading order
  // among those as large.
  const auto area = [&](size_t i) {
    const Vec2 s = candidates[i].max - candidates[i].min;
    return s.x * s.y;
  };
  size_t best = among.front();
  for (size_t i : among) {
    const float a = area(i), b = area(best);
    const bool larger = a > b * 1.05f;
    const bool asLarge = !larger && a >= b * 0.95f;
    const Vec2 ci = candidates[i].min, cb = candidates[best].min;
    const bool earlier = ci.y < cb.y - 1 || (std::fabs(ci.y - cb.y) <= 1 && ci.x < cb.x);
    if (larger || (asLarge && earlier)) best = i;
  }
  return best;
}

void UiFocus::placeDefault(const std::vector<FocusCandidate>& candidates, const std::vector<size_t>& among,
                           bool afresh) {
  focused_ = Ref<GameObject>(*candidates[defaultOf(candidates, among)].object);
  if (afresh || !placed_) placedAt_ = world_.clock().unscaledTime;
  placed_ = true;
  placedAmong_.clear();
  for (size_t i : among) placedAmong_.emplace_back(*candidates[i].object);
  placedSeen_.clear();
  for (const FocusCandidate& c : candidates) placedSeen_.emplace_back(*c.object);
}

void UiFocus::resolve(const std::vector<FocusCandidate>& candidates) {
  const double now = world_.clock().unscaledTime;
  const auto known = [](const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& o) { return o.get() == object; });
  };
  if (indexOf(candidates, focused_.get())) {
    if (placed_ && pressedAt_ < 0) {
      // Placed again among what it was placed among and what has come since.
      std::vector<size_t> among;
      bool more = false;
      for (size_t i = 0; i < candidates.size(); ++i) {
        const bool fresh = !known(placedSeen_, candidates[i].object);
        more = more || fresh;
        if (fresh || known(placedAmong_, candidates[i].object)) among.push_back(i);
      }
      // A group keeps the place it was come into at; its places are all alike.
      const FocusCandidate& here = candidates[*indexOf(candidates, focused_.get())];
      const bool settling = now - placedAt_ <= kSettlingSeconds && !here.group;
      if ((more || settling) && !among.empty()) placeDefault(candidates, among, false);
      return;
    }
    // What the last press opened, if it came up without covering the button pressed (a list
    // beside it, a panel still popping in), takes the focus too.
    if (pressedAt_ < 0) return;
    if (now - pressedAt_ > kOpenedSeconds) {
      pressedAt_ = -1;
      return;
    }
    std::vector<size_t> opened;
    for (size_t i = 0; i < candidates.size(); ++i)
      if (!known(beforePress_, candidates[i].object)) opened.push_back(i);
    if (opened.empty()) return;
    givenUp_.push_back(focused_);
    placeDefault(candidates, opened, true);
    pressedAt_ = -1;
    return;
  }
  // The focused button went (a screen left) or was covered (an overlay came): the overlay's
  // buttons take the focus, and when it goes the button it came over has the focus again.
  pressedAt_ = -1;  // what the press opened has the focus now
  // Only a button still there (under the overlay, or greyed) gets it back; one that went with
  // its screen does not, though its object comes again with the screen.
  if (focused_ && focused_->activeInHierarchy()) givenUp_.push_back(focused_);
  constexpr size_t kRemembered = 16;
  if (givenUp_.size() > kRemembered) givenUp_.erase(givenUp_.begin(), givenUp_.end() - kRemembered);
  for (size_t k = givenUp_.size(); k-- > 0;) {
    if (auto i = indexOf(candidates, givenUp_[k].get())) {
      focused_ = givenUp_[k];
      givenUp_.erase(givenUp_.begin() + std::ptrdiff_t(k), givenUp_.end());
      placed_ = false;  // given back where the player left it
      return;
    }
  }
  focused_ = {};
  if (candidates.empty()) return;
  std::vector<size_t> all(candidates.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  placeDefault(candidates, all, true);
}

void UiFocus::show(const std::vector<FocusCandidate>& candidates) {
  shown_ = true;
  resolve(candidates);
}

void UiFocus::frame() {
  if (!shown_) return;
  resolve(candidates());
}

bool UiFocus::move(FocusDirection direction) {
  if (pressing_) return true;  // held down on a button: it stays where it was pressed
  const std::vector<FocusCandidate> all = candidates();
  if (all.empty()) return false;
  if (!shown_) {  // the first key shows where the focus is
    show(all);
    return true;
  }
  resolve(all);
  const auto from = indexOf(all, focused_.get());
  if (!from) return true;
  const FocusCandidate& here = all[*from];
  std::optional<size_t> to;
  if (here.group) {
    int members = 0;
    for (const FocusCandidate& c : all) members += c.group == here.group ? 1 : 0;
    const int place = stepInLoop(here.groupIndex, members, here.group->rowLength, direction);
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].group == here.group && all[i].groupIndex == place) to = i;
  } else {
    to = nearestInDirection(all, *from, direction);
  }
  if (to) {
    focused_ = Ref<GameObject>(*all[*to].object);
    pressedAt_ = -1;  // moved by hand: nothing opened or popping in later takes it
    placed_ = false;
  }
  return true;
}

bool UiFocus::pressDown(Source source) {
  if (pressing_) return true;
  const std::vector<FocusCandidate> all = candidates();
  if (all.empty()) return false;
  show(all);
  const auto i = indexOf(all, focused_.get());
  if (!i) return false;
  beforePress_.clear();
  for (const FocusCandidate& c : all) beforePress_.emplace_back(*c.object);
  pressedAt_ = world_.clock().unscaledTime;
  placed_ = false;
  pressing_ = source;
  pressed_ = focused_;
  pressAt_ = all[*i].centre();
  ui_.pointer(pressAt_, PointerPhase::Down, kFocusPointer);
  return true;
}

bool UiFocus::pressUp(Source source) {
  if (!pressing_ || !(*pressing_ == source)) return false;
  pressing_.reset();
  // Where the button is now (it may have moved a little, popping as it was pressed).
  service_.walkCanvases(false);
  std::optional<Vec2> at;
  for (const UiEventSystem::Target& t : ui_.targets())
    if (pressed_ && t.object == pressed_.get()) at = t.centre();
  ui_.pointer(at.value_or(pressAt_), at ? PointerPhase::Up : PointerPhase::Cancel, kFocusPointer);
  return true;
}

void UiFocus::cancelPress() {
  if (!pressing_) return;
  pressing_.reset();
  ui_.pointer(pressAt_, PointerPhase::Cancel, kFocusPointer);
}

void UiFocus::stick(const PadAxisMoved& e) {
  if (e.axis != PadAxis::LeftX && e.axis != PadAxis::LeftY) return;
  auto it = std::find_if(sticks_.begin(), sticks_.end(), [&](const Stick& s) { return s.pad == e.pad; });
  if (it == sticks_.end()) it = sticks_.insert(sticks_.end(), Stick{e.pad, {}});
  (e.axis == PadAxis::LeftX ? it->lean.x : it->lean.y) = std::isfinite(e.value) ? std::clamp(e.value, -1.f, 1.f) : 0;
  const float length = std::sqrt(it->lean.x * it->lean.x + it->lean.y * it->lean.y);
  const float past = std::max(0.0f, (length - Input::kStickDeadZone) / (1 - Input::kStickDeadZone));
  if (past < kStickRearm) {
    it->armed = true;
    return;
  }
  if (!it->armed || past < kStickMove) return;
  it->armed = false;
  const Vec2 lean = it->lean;
  if (std::fabs(lean.x) >= std::fabs(lean.y)) move(lean.x < 0 ? FocusDirection::Left : FocusDirection::Right);
  else
    move(lean.y < 0 ? FocusDirection::Up : FocusDirection::Down);
}

bool UiFocus::take(const InputEvent& event) {
  if (auto* e = std::get_if<KeyDown>(&event)) {
    if (auto d = directionOfKey(e->key)) return move(*d);
    if (pressesWithKey(e->key)) return pressDown({Source::Key, int(e->key), 0});
    return false;
  }
  if (auto* e = std::get_if<KeyUp>(&event)) return pressesWithKey(e->key) && pressUp({Source::Key, int(e->key), 0});
  if (auto* e = std::get_if<PadButtonDown>(&event)) {
    if (auto d = directionOfPad(e->button)) return move(*d);
    if (e->button == PadButton::A) return pressDown({Source::Pad, int(e->button), e->pad});
    return false;
  }
  if (auto* e = std::get_if<PadButtonUp>(&event))
    return e->button == PadButton::A && pressUp({Source::Pad, int(e->button), e->pad});
  if (auto* e = std::get_if<PadAxisMoved>(&event)) {
    stick(*e);
    return false;  // the stick is the game's too (it steers)
  }
  if (auto* e = std::get_if<PadRemoved>(&event)) {
    if (pressing_ && pressing_->kind == Source::Pad && pressing_->pad == e->pad) cancelPress();
    std::erase_if(sticks_, [&](const Stick& s) { return s.pad == e->pad; });
    return false;
  }
  if (auto* e = std::get_if<FocusChanged>(&event)) {
    if (!e->focused) {
      cancelPress();
      sticks_.clear();
    }
    return false;
  }
  return false;
}

void UiFocus::draw(DrawBatch& batch) {
  if (!shown_ || !focused_) return;
  const UiEventSystem::Target* target = nullptr;
  for (const UiEventSystem::Target& t : ui_.targets())
    if (t.object == focused_.get()) target = &t;
  if (!target) return;
  Vec2 min, max;
  boxOf(*target, min, max);
  const float gap = world_.local<FocusRingStyle>().gap(world_.clock().unscaledTime);
  min = min - Vec2{gap, gap};
  max = max + Vec2{gap, gap};
  // Round ends: a circle round a round button, a pill round a pill.
  const float radius = 0.5f * std::min(max.x - min.x, max.y - min.y);
  // Corner centres, clockwise from the top-left; the ring runs round them.
  const Vec2 centres[4] = {{min.x + radius, min.y + radius},
                           {max.x - radius, min.y + radius},
                           {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius}};
  constexpr int kSteps = 10;  // per corner
  const auto ring = [&](float inner, float outer, Color color) {
    const SDL_Color c = toSdl(color);
    const Vec2 uv[4] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 lastIn{}, lastOut{};
    for (int k = 0; k <= 4 * kSteps + 4; ++k) {
      const int corner = (k / (kSteps + 1)) % 4;
      const int step = k % (kSteps + 1);
      // Angles with y down: the top-left corner runs from left (pi) to up (1.5 pi).
      const float angle = float(kPi) * (1.0f + 0.5f * float(corner)) + 0.5f * float(kPi) * float(step) / kSteps;
      const Vec2 dir{std::cos(angle), std::sin(angle)};
      const Vec2 in = centres[corner] + dir * (radius + inner), out = centres[corner] + dir * (radius + outer);
      if (k > 0) {
        const Vec2 quad[4] = {lastIn, lastOut, out, in};
        batch.quad(batch.white(), BlendMode::Alpha, quad, uv, c);
      }
      lastIn = in;
      lastOut = out;
    }
  };
  ring(-3, 15, Color{0.23f, 0.12f, 0.29f, 0.85f});  // a dark edge, so the ring shows on light art too
  ring(0, 12, Color{1.0f, 0.85f, 0.18f, 1});
}

}  // namespace engine
