// The grown-ups' gate that lives in a scene (settings, the start menu, the more-apps and friends
// pages). A caller activates the gate's object and calls Show with three outcomes; the player
// answers one sum with one digit key. After half a second the answer is judged: a right digit
// calls onSuccess, any other onFailure, the close button (or the back key) onCancel. One press
// decides a showing; presses while an answer is judged are ignored.
//
// In the stronger form (a parent's choice) the answer has two digits, typed tens then units and
// judged once both are in; a wrong answer keeps the panel up, greys the keys and counts a few
// seconds down on the question line, then asks another sum. Closing the gate does not end the
// rest: shown again, it goes on.
//
// Every outcome is called at most once per showing, and only while the showing is still the
// current one: closing, a new Show, or the gate going away with its scene drops the pending
// answer, so nothing that leaves the app can happen later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"
#include "screens/gate_sums.hpp"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace game::MarrowbyUtils {

class MBGateView : public engine::Component {
 public:
  static constexpr double kJudgeSeconds = 0.5;  ///< from the press to the outcome

  // Scene values.
  engine::Ref<engine::Label> headline;
  engine::Ref<engine::Label> task;
  engine::Ref<engine::Label> result;
  engine::Ref<engine::GameObject> container;    ///< the gate panel
  engine::Ref<engine::GameObject> background;   ///< the dimming background
  engine::Ref<engine::AudioSource> clickSound;  ///< optional: a digit key or the close button
  engine::Ref<engine::Label> question;          ///< optional: the line under the headline
  std::vector<engine::Ref<engine::Button>> keys;  ///< the digit keys, greyed while they rest

  // State.
  std::string _correctResult;
  int32_t _taskIndex = 0;
  std::vector<Sum> _tasks;
  bool _checkingResult = false;
  std::function<void()> _onSuccess, _onFailure, _onCancel;
  GateAnswer answer;  ///< what has been typed, and the rest after a wrong answer

  /// Prepares a question and shows the panel. The caller activates this object first.
  void Show(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onCancel);
  /// A digit key, passing its digit as text.
  void OnNumberClick(const std::string& number);
  void OnCloseClick();

  /// The panel is up.
  bool IsShown() const;
  /// Screens under the gate leave the back key alone while this holds: the gate is up, or it
  /// was just closed by the back key and the key is still held.
  bool TakesBackKey() const { return IsShown() || backKeyHeld_; }

  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void ask();
  void showRest();
  engine::Routine judge(std::string number);
  void hide();
  void play();

  engine::RoutineHandle judging_{};
  bool backKeyHeld_ = false;
  bool cutOff_ = false;  // deactivated while judging: the judging routine is gone
};

/// Shows `gate` (activating its object first) and turns the three outcomes into one decision:
/// `next(true)` on a right answer, `next(false)` on a wrong one or a close. Null gate: false.
void ShowGate(MBGateView* gate, std::function<void(bool allowed)> next);

}  // namespace game::MarrowbyUtils
