#include "play/counter_mediator.hpp"

#include "app/event_types.hpp"

namespace game {

void CounterMediator::onRegister() {
  listenTo(view->dispatcher(), CounterView::DEDUCT_LIFE, &CounterMediator::OnDeductLife);
  listen(EventTypes::UPDATE_SCORE, &CounterMediator::OnUpdateScore);
}

void CounterMediator::OnDeductLife() { dispatch(EventTypes::DEDUCT_LIFE); }

// The fall zone hears the height but has nothing to do with it.
void CounterMediator::OnUpdateScore(const fw::Event& e) { (void)e.data.integer(); }

}  // namespace game
