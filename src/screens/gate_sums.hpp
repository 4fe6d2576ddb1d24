// The grown-ups' gate asks one small sum: two whole numbers whose total is a single digit, so
// that one digit key answers it. A young child who taps a key at random gets through about one
// time in ten.
#pragma once

#include <string>
#include <vector>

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

}  // namespace game::MarrowbyUtils
