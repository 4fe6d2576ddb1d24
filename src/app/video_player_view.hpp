// A full-screen movie, chosen by language: the last entry of `videos` whose locale is the
// current language, else the first entry. Played with the device's movie player.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/screen.hpp"
#include "framework/mediator.hpp"
#include "framework/view.hpp"

namespace game {

struct Video {
  std::string name;    ///< the movie's path, relative to the resource folder
  std::string locale;  ///< two-letter language code
};

class VideoPlayerView : public fw::View {
 public:
  std::vector<std::function<void()>> onPlay{[] {}};
  std::vector<Video> videos;

  /// Bound to an on-screen control.
  void HandlePlay();
  void PlayVideo();
  /// The entry PlayVideo would choose; null when `videos` is empty.
  const Video* ChooseVideo() const;

 private:
  engine::Routine Landscape();
  engine::Routine Restore();
  engine::ScreenOrientation _oldOrientation = engine::ScreenOrientation::Portrait;
};

class VideoPlayerMediator : public fw::Mediator<VideoPlayerView> {
 public:
  void onRegister() override;
  void onRemove() override;

 private:
  void OnPlay() { view->PlayVideo(); }
  [[maybe_unused]] bool _acceptInput = true;  // set when made, read by nothing
  size_t handler_ = 0;
};

}  // namespace game
