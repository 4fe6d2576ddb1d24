// Pairs view types with mediator types. When a view registers, a new mediator of the type
// mapped to the view's exact type is added to the view's object, given the view and the shared
// dispatcher, injected, and its onRegister runs.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "framework/mediator.hpp"

namespace fw {

class MediatorMap {
 public:
  /// One pairing, by type.
  struct Mapping {
    std::type_index view;
    std::type_index mediator;
  };

  MediatorMap(std::shared_ptr<EventDispatcher> shared, Injector& injector)
      : shared_(std::move(shared)), injector_(injector) {}

  /// Mapping a view type again replaces its mediator type.
  template <class V, class M>
  void mapView() {
    static_assert(std::is_base_of_v<View, V>, "map a View type");
    static_assert(std::is_base_of_v<Mediator<V>, M>, "the mediator must derive from fw::Mediator<V>");
    factories_[typeid(V)] = &create<M>;
    record(typeid(V), typeid(M));
  }
  template <class V>
  void unmapView() {
    factories_.erase(typeid(V));
    std::erase_if(mappings_, [](const Mapping& m) { return m.view == typeid(V); });
  }
  template <class V>
  bool hasMapping() const {
    return factories_.count(typeid(V)) > 0;
  }

  /// Creates and registers the view's mediator. Null when the view's type has no mapping (a
  /// warning once per type) or the view already has one.
  MediatorBase* registerView(View& view);

  /// The pairings in the order they were first made (a view mapped again keeps its place with
  /// its new mediator), so the wiring order can be read back and checked.
  const std::vector<Mapping>& mappings() const { return mappings_; }

 private:
  void record(std::type_index view, std::type_index mediator) {
    for (Mapping& m : mappings_)
      if (m.view == view) {
        m.mediator = mediator;
        return;
      }
    mappings_.push_back({view, mediator});
  }
  template <class M>
  static MediatorBase& create(View& view) {
    return view.gameObject().addComponent<M>();
  }
  std::shared_ptr<EventDispatcher> shared_;
  Injector& injector_;
  std::unordered_map<std::type_index, MediatorBase& (*)(View&)> factories_;
  std::unordered_set<std::type_index> warned_;
  std::vector<Mapping> mappings_;
};

}  // namespace fw
