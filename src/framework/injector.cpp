#include "framework/injector.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"

namespace fw {

Injector::~Injector() {
  // Later instances may use earlier ones while they go.
  bindings_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

Injector::Binding& Injector::rebind(const std::type_info& type) {
  Binding& b = bindings_[type];
  b = Binding{};
  return b;
}

void* Injector::resolve(const std::type_info& type) {
  auto it = bindings_.find(type);
  if (it == bindings_.end()) return nullptr;
  Binding& b = it->second;
  if (!b.instance && b.create) {
    assert(!b.creating && "a lazy single instance asked for itself while being made");
    if (b.creating) return nullptr;
    b.creating = true;
    auto create = std::move(b.create);
    void* made = create();
    // The creation may have bound more types (rehashing the table): look the binding up again.
    Binding& after = bindings_[type];
    after.instance = made;
    after.creating = false;
    return made;
  }
  return b.instance;
}

void Injector::missing(const std::type_info& type) {
  engine::log::error(std::string("injector: nothing bound for ") + type.name());
  assert(false && "injector: type not bound");
  std::abort();
}

}  // namespace fw
