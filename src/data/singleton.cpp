/*
 * Holds the type-to-instance table, built on first use so that start-up order cannot matter.
 */
#include "data/singleton.hpp"

namespace game {

std::unordered_map<std::type_index, std::shared_ptr<void>>& Singleton::instances() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
  return table;
}

void Singleton::ResetAll() { instances() = {}; }

}  // namespace game
