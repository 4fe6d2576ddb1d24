#include "screens/gate_sums.hpp"

#include <cassert>

namespace game::MarrowbyUtils {

Sum MakeSum(int a, int b) {
  assert(a >= 0 && b >= 0 && a + b <= 9);
  return {std::to_string(a) + " + " + std::to_string(b) + " =", std::to_string(a + b)};
}

// Answers spread over the keys, none of them 0 or 1 (the keys a finger finds first).
std::vector<Sum> SceneGateSums() { return {MakeSum(3, 4), MakeSum(2, 6), MakeSum(5, 4), MakeSum(1, 4), MakeSum(3, 3)}; }

std::vector<Sum> ResourceGateSums() { return {MakeSum(4, 3), MakeSum(2, 5), MakeSum(6, 2), MakeSum(1, 8)}; }

}  // namespace game::MarrowbyUtils
