// The self-contained grown-ups' gate, made from the object template "GateCanvas" by the
// promotion button: it asks its own sum before its first frame, opens `shopURL` with the device
// on a right digit, and on any answer or a close raises OnCloseGate and goes away at once. In the
// stronger form (a parent's choice) its answer has two digits, and a wrong one is not a close:
// the keys rest a few seconds, counted down on the question line, and another sum follows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"
#include "screens/gate_sums.hpp"

namespace engine {
class Button;
class Label;
}

namespace game::MarrowbyUtils {

class MBGate : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "GateCanvas";
  static constexpr double kJudgeSeconds = 0.5;

  std::string shopURL;  ///< opened on a right answer (https only)
  engine::Ref<engine::Label> headline;
  engine::Ref<engine::Label> task;
  engine::Ref<engine::Label> result;
  engine::Ref<engine::Label> question;            ///< optional: the line under the headline
  std::vector<engine::Ref<engine::Button>> keys;  ///< the digit keys, greyed while they rest
  engine::Signal<> OnCloseGate;                   ///< raised on every close

  std::string correctResult;
  std::string input;
  int32_t taskIndex = 0;
  bool checkingResult = false;
  std::vector<Sum> tasks;
  GateAnswer answer;  ///< what has been typed, and the rest after a wrong answer

  void start() override {
    started_ = true;
    PrepareQuestion();
  }
  void onEnable() override;
  void onDisable() override;
  void update() override;

  void PrepareQuestion();
  void OnNumberClick(const std::string& number);
  /// Raises OnCloseGate, clears the checking flag and removes the gate (hidden at once, freed
  /// at the end of the frame). A second close does nothing.
  void OnCloseClick();

 private:
  engine::Routine judge(std::string number);
  void showRest();
  bool started_ = false;
  bool closed_ = false;
  bool cutOff_ = false;  // deactivated while judging: the judging routine is gone
};

}  // namespace game::MarrowbyUtils
