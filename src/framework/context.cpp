#include "framework/context.hpp"

#include <cassert>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "framework/view.hpp"

namespace fw {

// What a world knows of its context: the context, and the views that awoke while it had none
// or it had not started (in awake order; weak, they may go first). Kept in the world, so it
// goes with it; a context that outlives its world is told.
struct ContextLink {
  Context* context = nullptr;
  std::vector<engine::Ref<View>> waiting;
  ~ContextLink() {
    if (context) context->link_ = nullptr;
  }
};

Context::Context(engine::World* world) {
  injector_.bindValue(*this);
  injector_.bindValue(*dispatcher_);
  injector_.bindValue(commands_);
  injector_.bindValue(mediators_);
  if (!world) return;
  injector_.bindValue(*world);
  ContextLink& link = world->local<ContextLink>();
  if (link.context) {
    engine::log::error("a second application context was made for one world; the first stays");
    assert(false && "one application context per world");
    return;
  }
  link.context = this;
  link_ = &link;
}

Context::~Context() {
  if (link_ && link_->context == this) link_->context = nullptr;
}

Context* Context::of(const engine::World& world) {
  const ContextLink* link = world.findLocal<ContextLink>();
  return link ? link->context : nullptr;
}

void Context::start() {
  if (started_) return;
  started_ = true;
  mapBindings();
  dispatcher_->dispatch(kContextStart);
  if (!link_ || link_->context != this) return;
  // Registering may awake more views (mediators creating objects); they queue behind.
  auto& waiting = link_->waiting;
  for (size_t i = 0; i < waiting.size(); ++i)
    if (View* v = waiting[i].get(); v && !v->registered()) mediators_.registerView(*v);
  waiting.clear();
}

void Context::registerView(View& view) {
  if (view.registered()) return;
  ContextLink& link = view.world().local<ContextLink>();
  if (link.context && link.context->started_) {
    link.context->mediators_.registerView(view);
    return;
  }
  link.waiting.push_back(engine::Ref<View>(view));
}

}  // namespace fw
