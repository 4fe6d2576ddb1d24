/*
 * Supplies the profile that the view's Init reads on registering.
 */
#include "rewards/rewards_tower_mediator.hpp"

#include "data/user_state.hpp"

namespace game {

void RewardsTowerMediator::inject(fw::Injector& in) { view->userState = in.find<UserState>(); }

}  // namespace game
