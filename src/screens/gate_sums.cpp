#include "screens/gate_sums.hpp"

#include <cassert>

#include "engine/text/label.hpp"

namespace game::MarrowbyUtils {

Sum MakeSum(int a, int b) {
  assert(a >= 0 && b >= 0 && a + b <= 9);
  return {std::to_string(a) + " + " + std::to_string(b) + " =", std::to_string(a + b)};
}

// Every answer of a gate is a different key, none of them 0 or 1 (the keys a finger finds
// first): a child who always presses the same key passes at most one question of the list.
std::vector<Sum> SceneGateSums() { return {MakeSum(3, 4), MakeSum(2, 6), MakeSum(5, 4), MakeSum(1, 4), MakeSum(3, 3)}; }

std::vector<Sum> ResourceGateSums() { return {MakeSum(4, 3), MakeSum(2, 3), MakeSum(6, 2), MakeSum(1, 8)}; }

void ShowPressedDigit(engine::Label* label, const std::string& digit, bool right) {
  if (!label) return;
  label->text = digit;
  label->color = right ? kRightDigitColor : kWrongDigitColor;
}

}  // namespace game::MarrowbyUtils
