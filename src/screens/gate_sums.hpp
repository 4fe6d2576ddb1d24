// The grown-ups' gate asks one small sum: two whole numbers whose total is a single digit, so
// that one digit key answers it. A young child who taps a key at random gets through about one
// time in ten; one who keeps pressing the same key, at most once in the list's length, since no
// two questions of a gate share an answer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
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

/// The pressed digit takes the colour of its verdict at once: green only for the right answer.
inline const engine::Color kRightDigitColor = *engine::Color::fromHex("#2f8f4e");
inline const engine::Color kWrongDigitColor = *engine::Color::fromHex("#c8402f");
/// Shows `digit` in `label` (null: nothing) in the colour of a right or a wrong answer.
void ShowPressedDigit(engine::Label* label, const std::string& digit, bool right);

}  // namespace game::MarrowbyUtils
