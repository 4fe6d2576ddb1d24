/*
 * Plays the current language's movie around a change to landscape. A press runs the onPlay
 * handlers, and the one added by the mediator leads to PlayVideo, which chooses the entry, turns
 * the screen, starts the movie and leaves a routine to bring the old orientation back.
 */
#include "app/video_player_view.hpp"

#include "engine/app/platform.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"

namespace game {

void VideoPlayerView::HandlePlay() {
  for (size_t i = 0; i < onPlay.size(); ++i)
    if (onPlay[i]) onPlay[i]();
}

const Video* VideoPlayerView::ChooseVideo() const {
  if (videos.empty()) return nullptr;
  const Video* chosen = &videos.front();
  for (const Video& v : videos)
    if (v.locale == Language::Of(world()).GetCurrent()) chosen = &v;
  return chosen;
}

void VideoPlayerView::PlayVideo() {
  const Video* video = ChooseVideo();
  if (!video) {
    engine::log::warning("VideoPlayerView has no videos to play");
    return;
  }
  engine::log::info("play video " + video->name);
  startRoutine(Landscape());
  if (auto* platform = world().findService<engine::Platform>()) platform->playMovie(world().resources(), video->name);
  // Must come before Restore is started, or it would stop that routine too.
  stopAllRoutines();
  startRoutine(Restore());
}

engine::Routine VideoPlayerView::Landscape() {
  _oldOrientation = engine::Screen::orientation();
  engine::Screen::setOrientation(engine::ScreenOrientation::Landscape);
  co_await engine::WaitSeconds{1};
}

engine::Routine VideoPlayerView::Restore() {
  co_await engine::WaitSeconds{1};
  engine::Screen::setOrientation(_oldOrientation);
}

void VideoPlayerMediator::onRegister() {
  // The size before the push is the new handler's index: 1 when only the default handler is there.
  handler_ = view->onPlay.size();
  view->onPlay.push_back([this] { OnPlay(); });
}

void VideoPlayerMediator::onRemove() {
  // Empties the slot instead of erasing it, so indices kept for later handlers stay right;
  // HandlePlay skips empty ones.
  if (handler_ < view->onPlay.size()) view->onPlay[handler_] = nullptr;
}

}  // namespace game
