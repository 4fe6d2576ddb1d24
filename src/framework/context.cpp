#include "framework/context.hpp"

#include <cassert>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "framework/view.hpp"

namespace fw {

namespace {
Context* gCurrent = nullptr;
// Views that awoke while no context had started, in awake order. Weak: they may go first.
std::vector<engine::Ref<View>>& waitingViews() {
  static std::vector<engine::Ref<View>> views;
  return views;
}
}  // namespace

Context::Context(engine::World* world) {
  injector_.bindValue(*this);
  injector_.bindValue(*dispatcher_);
  injector_.bindValue(commands_);
  injector_.bindValue(mediators_);
  if (world) injector_.bindValue(*world);
  if (gCurrent) {
    engine::log::error("a second application context was made; the first stays current");
    assert(false && "one application context per app");
    return;
  }
  gCurrent = this;
}

Context::~Context() {
  if (gCurrent == this) gCurrent = nullptr;
}

Context* Context::current() { return gCurrent; }

void Context::start() {
  if (started_) return;
  started_ = true;
  mapBindings();
  dispatcher_->dispatch(kContextStart);
  if (gCurrent != this) return;
  // Registering may awake more views (mediators creating objects); they queue behind.
  auto& waiting = waitingViews();
  for (size_t i = 0; i < waiting.size(); ++i)
    if (View* v = waiting[i].get(); v && !v->registered()) mediators_.registerView(*v);
  waiting.clear();
}

void Context::registerView(View& view) {
  if (view.registered()) return;
  if (gCurrent && gCurrent->started_) {
    gCurrent->mediators_.registerView(view);
    return;
  }
  waitingViews().push_back(engine::Ref<View>(view));
}

}  // namespace fw
