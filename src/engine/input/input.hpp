// The Input service: keys, the primary pointer and touch gestures, frame by frame.
//
// Events arrive through `feed` at any time (the window code, the headless script runner and
// tests all feed the same way) and wait in a queue; `beginFrame`, called by the world before
// the frame's physics steps, applies them, so every query below answers for the whole frame:
//   keyDown / keyUp / pointerDown / pointerUp   happened during this frame
//   key / pointerPressed                        held at the end of the applied input
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/gestures.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/service.hpp"
#include "engine/time/clock.hpp"

namespace engine {

class Input : public Service {
 public:
  /// `clock` gives the real time that swipes are measured in; it must outlive the service.
  explicit Input(const Clock& clock) : clock_(clock) {}

  void feed(const InputEvent& event) { queue_.push_back(event); }
  void beginFrame() override;

  // --- keys ----------------------------------------------------------------------------------
  bool keyDown(Key key) const { return has(down_, key); }
  bool key(Key key) const { return has(held_, key); }
  bool keyUp(Key key) const { return has(up_, key); }
  /// Escape on a desktop, the phone's back button or a controller's B went down this frame.
  bool backKeyDown() const { return keyDown(Key::Escape) || keyDown(Key::Back) || padButtonDown(PadButton::B); }
  /// Any back key is held.
  bool backKey() const { return key(Key::Escape) || key(Key::Back) || padButton(PadButton::B); }

  // --- game controllers ----------------------------------------------------------------------
  // A button's queries answer for every controller together: a second pad is a second hand on
  // the same game.
  bool padButtonDown(PadButton b) const { return padDown_[size_t(b)]; }
  bool padButton(PadButton b) const;
  bool padButtonUp(PadButton b) const { return padUp_[size_t(b)]; }
  /// The left stick of the controller pushed furthest, -1..1 each way (x right, y down), with
  /// the dead zone taken out: zero inside it, rising smoothly from its edge to 1 at full tilt.
  Vec2 stick() const;
  /// How far a stick may lean without counting: worn sticks rest off centre.
  static constexpr float kStickDeadZone = 0.25f;
  /// Controllers plugged in now.
  int padsConnected() const { return int(pads_.size()); }

  // --- primary pointer -----------------------------------------------------------------------
  // The primary pointer is the mouse's left button or a finger: whichever went down while no
  // other was held, until it lifts.
  bool pointerPressed() const { return primary_.has_value(); }
  bool pointerDown() const { return primaryWentDown_; }
  bool pointerUp() const { return primaryWentUp_; }
  /// Last position of the primary pointer, or of the mouse hovering; canvas pixels, y down.
  Vec2 pointerPosition() const { return pointerPosition_; }

  /// When off, only the first finger down counts; others are ignored until they lift.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  Gestures& gestures() { return gestures_; }
  const Gestures& gestures() const { return gestures_; }

  /// Every event applied this frame, in order, after ignored fingers were dropped (the
  /// renderer delivers the components' pointer hooks from these).
  const std::vector<InputEvent>& frameEvents() const { return frame_; }

  // --- window --------------------------------------------------------------------------------
  /// Stays true once a quit request arrived.
  bool quitRequested() const { return quit_; }
  /// The window's new size when it changed this frame.
  std::optional<WindowResized> resizedThisFrame() const { return resized_; }
  bool focused() const { return focused_; }

 private:
  using KeySet = std::array<bool, size_t(Key::Count)>;
  static bool has(const KeySet& set, Key key) { return set[size_t(key)]; }
  void apply(const InputEvent& event);
  void apply(const PointerDown& e);
  void apply(const PointerMove& e);
  void apply(const PointerUp& e);
  void apply(const KeyDown& e);
  void apply(const KeyUp& e);
  void apply(const PadButtonDown& e);
  void apply(const PadButtonUp& e);
  void apply(const PadAxisMoved& e);
  void unplug(int pad);
  void releaseEverything();
  bool isPress(const PointerEvent& e) const { return e.pointerId != kMousePointer || e.button == PointerButton::Left; }
  bool isHeld(int id) const;

  const Clock& clock_;
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> frame_;
  KeySet down_{}, held_{}, up_{};
  using PadSet = std::array<bool, size_t(PadButton::Count)>;
  struct Pad {
    int number = 0;
    PadSet held{};
    std::array<float, size_t(PadAxis::Count)> axes{};
  };
  Pad& pad(int number);
  std::vector<Pad> pads_;
  PadSet padDown_{}, padUp_{};
  std::vector<int> pressed_;  // pointers held now (mouse only with its left button)
  std::vector<int> ignored_;  // fingers held but ignored because multi-touch is off
  std::optional<int> primary_;
  bool primaryWentDown_ = false;
  bool primaryWentUp_ = false;
  Vec2 pointerPosition_;
  bool multiTouch_ = true;
  bool quit_ = false;
  bool focused_ = true;
  std::optional<WindowResized> resized_;
  Gestures gestures_;
};

}  // namespace engine
