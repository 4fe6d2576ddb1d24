// Gives the album page the tower album and sets it up when it registers.
#pragma once

#include "framework/mediator.hpp"
#include "rewards/album_view.hpp"

namespace game {

class AlbumMediator : public fw::Mediator<AlbumView> {
 public:
  void inject(fw::Injector& in) override;
  void onRegister() override { view->Init(); }
};

}  // namespace game
