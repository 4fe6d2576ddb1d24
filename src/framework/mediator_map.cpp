/*
 * Turns a view's registration into a wired mediator, chosen by the view's dynamic type; a view
 * that already has one returns early.
 */
#include "framework/mediator_map.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace fw {

MediatorBase* MediatorMap::registerView(View& view) {
  view.registered_ = true;
  if (view.mediator_) return nullptr;
  auto it = factories_.find(typeid(view));
  if (it == factories_.end()) {
    if (warned_.insert(typeid(view)).second)
      engine::log::warning(std::string("view without a mediator: ") + typeid(view).name() + " on " +
                           view.gameObject().name());
    return nullptr;
  }
  MediatorBase& m = it->second(view);
  view.mediator_ = &m;
  m.attachView(view);
  // The dispatcher and the injected fields must be set before onRegister, which may already use
  // them.
  m.shared_ = shared_;
  m.inject(injector_);
  m.registered_ = true;
  m.onRegister();
  return &m;
}

}  // namespace fw
