// The grown-ups' gate asks one small sum: two whole numbers whose total is a single digit, so
// that one digit key answers it. A young child who taps a key at random gets through about one
// time in ten; one who keeps pressing the same key, at most once in the list's length, since no
// two questions of a gate share an answer.
//
// The stronger form, a parent's choice (DeviceSettings::strongGate), asks a sum whose answer has
// two digits, typed as two presses, tens then units. A 0 pressed first is no tens digit and is
// not taken, so two keys pressed at random pass one time in 90; after a wrong answer the keys
// rest for a few seconds before the next question.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Button;
class Label;
}

namespace game::MarrowbyUtils {

/// One question: `task` is shown ("3 + 4 ="), `result` is the expected answer as text ("7").
struct Sum {
  std::string task;
  std::string result;
};

/// "a + b =" with the answer a + b; a + b must be 0..9.
Sum MakeSum(int a, int b);
/// The five questions of the scene gate.
std::vector<Sum> SceneGateSums();
/// The four questions of the gate made from "GateCanvas".
std::vector<Sum> ResourceGateSums();
/// "a + b =" whose answer has two digits: a + b must be 10..99.
Sum MakeTwoDigitSum(int a, int b);
/// The questions of the stronger form, for both gates.
std::vector<Sum> StrongGateSums();

/// An answer as it is typed, and the rest after a wrong one; the same in both gates.
class GateAnswer {
 public:
  /// Seconds the keys rest after a wrong answer of the stronger form.
  static constexpr float kWrongAnswerRestSeconds = 3;

  /// A new question whose answer has `digits` digits (1 or 2); what was typed is cleared.
  void Ask(int digits);
  int digits() const { return digits_; }
  /// Takes a pressed digit; false when it is not taken: the answer is whole already, the keys
  /// rest, or a 0 is pressed first for a two-digit answer.
  bool Press(const std::string& digit);
  bool Whole() const { return int(typed_.size()) == digits_; }
  const std::string& Typed() const { return typed_; }
  /// What the answer box shows: the digits typed, a "_" for each still to come.
  std::string Shown() const;

  /// The keys rest for kWrongAnswerRestSeconds.
  void Rest() { restLeft_ = kWrongAnswerRestSeconds; }
  bool Resting() const { return restLeft_ > 0; }
  /// Whole seconds of the rest still to come, rounded up (0 when not resting).
  int RestSecondsLeft() const;
  /// Lets `seconds` of the rest pass; true on the call that ends it.
  bool Pass(float seconds);

 private:
  int digits_ = 1;
  std::string typed_;
  float restLeft_ = 0;
};

/// The pressed digit takes the colour of its verdict at once: green only for the right answer.
inline const engine::Color kRightDigitColor = *engine::Color::fromHex("#2f8f4e");
inline const engine::Color kWrongDigitColor = *engine::Color::fromHex("#c8402f");
/// A digit typed towards an answer not yet whole has no verdict yet.
inline const engine::Color kTypedDigitColor = *engine::Color::fromHex("#3b2a4a");
/// Shows `digit` in `label` (null: nothing) in the colour of a right or a wrong answer.
void ShowPressedDigit(engine::Label* label, const std::string& digit, bool right);
/// Shows an answer still being typed ("4_") in `label`, without a verdict.
void ShowTypedAnswer(engine::Label* label, const std::string& shown);
/// Shares the answer box between the sum and the answer: a two-digit answer takes more of it.
/// Panel pixels, as the gate panel lays them out.
void PlaceAnswerBox(engine::Label* task, engine::Label* result, int digits);
/// While `answer` rests its keys are greyed and the question line counts the rest down;
/// otherwise they take presses and the line asks the question again.
void ShowRest(const GateAnswer& answer, const std::vector<engine::Button*>& keys, engine::Label* question,
              const std::string& questionText, const std::string& restText);

}  // namespace game::MarrowbyUtils
