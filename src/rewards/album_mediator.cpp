/*
 * Hands the view whatever album the injector finds; without one, the view shows its empty state.
 */
#include "rewards/album_mediator.hpp"

namespace game {

void AlbumMediator::inject(fw::Injector& in) { view->album = in.find<TowerAlbum>(); }

}  // namespace game
