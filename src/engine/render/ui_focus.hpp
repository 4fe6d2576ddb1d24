// Keyboard and game-controller focus for the interface: one button has the focus, a ring shows
// which, the arrows, the pad's cross and the left stick move it to the nearest button in that
// direction, and Space, Enter or the pad's A press it as a finger would (down when the key goes
// down, up when it comes up, so a button that must be held can be held).
//
// The buttons it visits are those a finger could press: interactable, focusable, and not covered
// by anything drawn over their middle, so an overlay (a panel, a dimmed page, a list) takes the
// focus from what lies under it and gives it back when it goes. A button that fills the screen
// (the dim behind a panel) is visited only when there is nothing else. The ring is hidden until
// a key or the pad is used, and a pointer landing hides it again.
//
// The app hands it every key and pad event before the Input service; what it takes (a direction
// or a press while there is a button to visit) the game does not see, so with nothing to visit
// the keys and pad are the game's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_event.hpp"

namespace engine {

class Button;
class DrawBatch;
class FocusGroup;
class GameObject;
class RenderService;
class UiEventSystem;
class World;

enum class FocusDirection { Left, Right, Up, Down };

/// How the ring looks, kept per world (`World::local`): a calm game holds it still.
struct FocusRingStyle {
  bool pulse = true;  ///< breathes gently in and out; false: still, halfway
  /// Pixels between the button and the ring at `seconds` of real time.
  float gap(double seconds) const;
};

/// One button the focus can visit, in canvas pixels.
struct FocusCandidate {
  GameObject* object = nullptr;
  Vec2 min, max;  ///< its rectangle on screen (the box around it when turned)
  FocusGroup* group = nullptr;
  int groupIndex = 0;  ///< its place in the group's loop
  Vec2 centre() const { return (min + max) * 0.5f; }
};

/// The candidate nearest `from` in `direction` (its middle past `from`'s, the one least far along
/// and least off to the side), or nothing when none lies that way.
std::optional<size_t> nearestInDirection(const std::vector<FocusCandidate>& candidates, size_t from,
                                         FocusDirection direction);

/// Where a step in `direction` goes round a loop of `count` places laid out in rows of
/// `rowLength`: left and right one place, up and down a row, round the ends.
int stepInLoop(int index, int count, int rowLength, FocusDirection direction);

class UiFocus {
 public:
  /// The pointer id its presses carry.
  static constexpr int kFocusPointer = -2;
  /// How far the stick leans (past its dead zone) to move the focus, and back under which it
  /// must come before it moves it again.
  static constexpr float kStickMove = 0.5f;
  static constexpr float kStickRearm = 0.3f;
  /// After a press, buttons that appear within this time (a panel or list it opened, popping in)
  /// take the focus.
  static constexpr double kOpenedSeconds = 1.0;
  /// A focus placed on a screen's largest button is placed again for this long, as the
  /// buttons grow into their sizes (popping in).
  static constexpr double kSettlingSeconds = 1.5;

  UiFocus(World& world, RenderService& service, UiEventSystem& ui) : world_(world), service_(service), ui_(ui) {}

  /// A key or pad event; true when the focus took it (the game should not see it).
  bool take(const InputEvent& event);
  /// A pointer landed: the ring hides until a key or the pad is used again.
  void hide() { shown_ = false; }
  bool shown() const { return shown_; }
  /// Once a frame: keeps the focus on a button that can be pressed.
  void frame();
  /// The button with the focus while the ring shows; null otherwise.
  GameObject* focused() const { return shown_ ? focused_.get() : nullptr; }
  /// The buttons the focus can visit now (lays the canvases out).
  std::vector<FocusCandidate> candidates();
  /// Draws the ring round the focused button, with the layout just walked.
  void draw(DrawBatch& batch);

 private:
  struct Source {
    enum Kind { Key, Pad } kind;
    int code;  // the Key, or the PadButton
    int pad;
    bool operator==(const Source&) const = default;
  };
  void show(const std::vector<FocusCandidate>& candidates);
  void resolve(const std::vector<FocusCandidate>& candidates);
  /// Puts the focus on the default of `among` (indices into `candidates`).
  /// `afresh`: on a screen it was not placed on before (the settling time starts again).
  void placeDefault(const std::vector<FocusCandidate>& candidates, const std::vector<size_t>& among, bool afresh);
  size_t defaultOf(const std::vector<FocusCandidate>& candidates, const std::vector<size_t>& among);
  bool move(FocusDirection direction);
  bool pressDown(Source source);
  bool pressUp(Source source);
  void cancelPress();
  void stick(const PadAxisMoved& e);
  std::optional<size_t> indexOf(const std::vector<FocusCandidate>& candidates, const GameObject* object) const;

  World& world_;
  RenderService& service_;
  UiEventSystem& ui_;
  bool shown_ = false;
  Ref<GameObject> focused_;
  std::vector<Ref<GameObject>> givenUp_;  // focus an overlay took, latest last
  std::optional<Source> pressing_;
  Ref<GameObject> pressed_;
  Vec2 pressAt_;
  std::vector<Ref<GameObject>> beforePress_;  // what could be visited when the last press went down
  double pressedAt_ = -1;
  // The focus was placed, not moved by the player: while it stays put, buttons that come later
  // (a screen's buttons pop in one by one) have it placed again among them all.
  bool placed_ = false;
  double placedAt_ = 0;
  std::vector<Ref<GameObject>> placedAmong_;  // what it was placed among
  std::vector<Ref<GameObject>> placedSeen_;   // everything there was to visit then
  struct Stick {
    int pad;
    Vec2 lean;
    bool armed = true;
  };
  std::vector<Stick> sticks_;
};

}  // namespace engine
