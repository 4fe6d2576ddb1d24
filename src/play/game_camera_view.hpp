// The play camera (orthographic): climbs with the tower, zooms out to show an opponent and back,
// and at the end of a run zooms out over the whole tower and then says the game-over animation
// is finished. Every move changes only y and runs on tween engine B with its default easing.
//
// The camera component sits on this view's own object; bricks find the play camera here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class GameCameraView : public fw::View {
 public:
  /// Private notification: the game-over zoom and its pause are over.
  static constexpr std::string_view ON_ANIMATION_FINISHED = "onAnimationFinished";
  /// Private notification: the game-over zoom frames the whole tower (its pause begins).
  static constexpr std::string_view ON_TOWER_FRAMED = "onTowerFramed";

  static constexpr float DEFAULT_SIZE = 13;   ///< view half-height at rest, world units
  static constexpr float OPPONENT_SIZE = 22;  ///< half-height while the opponent is shown
  /// The opponent view stands this far above the last climbed height (world units).
  static constexpr float OPPONENT_RISE = 7;
  /// The game-over view is this much the tower height, never below the default size.
  static constexpr float GAME_OVER_SIZE_FACTOR = 0.8f;
  /// The game-over view's centre is this far below its half-height (world units).
  static constexpr float GAME_OVER_DROP = 7.5f;
  static constexpr float CLIMB_SECONDS = 1;
  static constexpr float OPPONENT_SECONDS = 2;
  static constexpr float DEFAULT_SECONDS = 1;
  static constexpr float GAME_OVER_ZOOM_SECONDS = 2;
  /// The album's picture of the tower is drawn at this part of the canvas's size (360 x 640):
  /// a quarter of the pixels to draw and read back.
  static constexpr float TOWER_PICTURE_SCALE = 0.5f;
  /// Pause after the game-over zoom before the game-over screen opens.
  static constexpr float GAME_OVER_PAUSE_SECONDS = 3.5f;

  engine::Ref<engine::GameObject> gameCamera;       ///< the camera object that is moved
  engine::Ref<engine::Camera> cam;                  ///< whose half-height changes
  engine::Ref<engine::GameObject> initialPosition;  ///< where the camera stands when idle
  engine::Ref<engine::AudioSource> zoomSound;       ///< plays the game-over voice line
  std::vector<engine::ClipRef> zoomVO;              ///< game-over voice lines (German)
  /// The last tower height the camera climbed to in this run; 0 again at every reset, so a
  /// later run's opponent view never stands at an earlier, taller run's height.
  float currentHeight = 0;

  /// Stops every tween of engine B in the game (not only the camera's), then the idle view of a
  /// run that has not climbed yet.
  void Reset();
  /// Climbs to `height` over 1 s; never moves down, so a report of 0 changes nothing.
  void MoveCamera(float height);
  /// A stinky brick landed: half-height 22 and y = max(currentHeight + 7, 22), over 2 s.
  void OnOpponent();
  /// The baby game is over or paused: half-height 13 and y = max(currentHeight, 13), over 1 s.
  void OnCameraDefault();
  /// The run is over: zooms out over `towerHeight` (in German after a voice line), then raises
  /// ON_ANIMATION_FINISHED 3.5 s after the zoom.
  void StartGameOverZoom(int towerHeight);
  /// Sets the half-height at once.
  void SetSize(float size);
  /// What the camera sees now, without the screen's buttons over it: the album's picture of
  /// the tower. Drawn now and read back a frame later (a GL driver has drawn it by then, so the
  /// read waits for nothing), when `done` gets it; it is not called when the camera goes first.
  void TakeTowerPicture(std::function<void(engine::Picture)> done);
  /// Fades the zoom sound in from silence over 1 s (for scene content; the game never calls it).
  void PlayZoomSound();

  /// The half-height and y the game-over zoom goes to for a tower height.
  static float GameOverSize(int towerHeight);
  static float GameOverY(int towerHeight) { return GameOverSize(towerHeight) - GAME_OVER_DROP; }

  void start() override;

 private:
  void ZoomOut(int towerHeight);
  void TweenSize(float size, float seconds, std::function<void()> done = {});
  engine::Routine VoiceThenZoom(int towerHeight);
  engine::Routine FinishLater();
  engine::Routine ReadTowerPicture(std::shared_ptr<engine::RenderTexture> drawn,
                                   std::function<void(engine::Picture)> done);
};

}  // namespace game
