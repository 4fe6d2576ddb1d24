/*
 * Animates two values side by side, the half-height of `cam` and the y of a camera object, with a
 * separate tween for each. MoveCamera records the climbed height in currentHeight, and OnOpponent
 * and OnCameraDefault build their targets on it, while the game-over zoom works from the height it
 * is handed. That zoom is a chain: voice routine if any, ZoomOut, the framed notification when the
 * size tween completes, then FinishLater and the finished notification.
 */
#include "play/game_camera_view.hpp"

#include <algorithm>

#include "data/calm_mode.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"

namespace game {

namespace {
engine::TweensB& tweens(const engine::Component& c) { return c.world().service<engine::TweensB>(); }
}  // namespace

// A tower of 20 gives 16, and GameOverY then 8.5; a tower of 10 would give 8, so it gets 13 and y
// 5.5. The view's lower edge is thus at -7.5 for every height.
float GameCameraView::GameOverSize(int towerHeight) {
  return std::max(float(towerHeight) * GAME_OVER_SIZE_FACTOR, DEFAULT_SIZE);
}

void GameCameraView::start() {
  SetSize(DEFAULT_SIZE);
  if (const engine::GameObject* home = initialPosition.get()) transform().setPosition(home->transform().position());
}

void GameCameraView::SetSize(float size) {
  if (engine::Camera* c = cam.get()) c->orthographicSize = size;
}

// The tweens go first: a zoom or climb still running would write over the idle size and position
// set here.
void GameCameraView::Reset() {
  // The global stop: tweens of other components go too (music fades, flights); engine A's
  // character moves carry on.
  tweens(*this).killAll();
  currentHeight = 0;
  SetSize(DEFAULT_SIZE);
  if (const engine::GameObject* home = initialPosition.get()) transform().setPosition(home->transform().position());
}

// Without `cam` nothing starts and `done` is never called. The lambdas hold a Ref, since the
// camera can go while the tween runs.
void GameCameraView::TweenSize(float size, float seconds, std::function<void()> done) {
  engine::Camera* c = cam.get();
  if (!c) return;
  engine::Ref<engine::Camera> ref(c);
  engine::Tween& t = tweens(*this).to<float>(
      *c, [ref] { return ref ? ref->orthographicSize : DEFAULT_SIZE; },
      [ref](float v) {
        if (ref) ref->orthographicSize = v;
      },
      size, seconds);
  if (done) t.onComplete(std::move(done));
}

void GameCameraView::MoveCamera(float height) {
  engine::GameObject* camera = gameCamera.get();
  // Compares with the camera's present y, not currentHeight, so a report below a raised opponent
  // view changes neither.
  if (!camera || camera->transform().position().y >= height) return;
  currentHeight = height;
  tweens(*this).moveY(camera->transform(), height, CLIMB_SECONDS);
}

void GameCameraView::OnOpponent() {
  engine::Camera* c = cam.get();
  if (!c) return;
  // Calm mode zooms out less, still far enough to show the villain beside the tower, and slower.
  const CalmMode& calm = CalmMode::Of(world());
  const float size = DEFAULT_SIZE + (OPPONENT_SIZE - DEFAULT_SIZE) * calm.zoomReach;
  const float seconds = OPPONENT_SECONDS * calm.zoomSeconds;
  TweenSize(size, seconds);
  // With a zoomReach of 0.5 the size is 17.5; at currentHeight 12 the y is max(19, 17.5) = 19. A y
  // of at least the half-height keeps the view's lower edge at 0 or above.
  tweens(*this).moveY(c->transform(), std::max(currentHeight + OPPONENT_RISE, size), seconds);
}

void GameCameraView::OnCameraDefault() {
  engine::GameObject* camera = gameCamera.get();
  if (!camera) return;
  const float seconds = DEFAULT_SECONDS * CalmMode::Of(world()).zoomSeconds;
  TweenSize(DEFAULT_SIZE, seconds);
  tweens(*this).moveY(camera->transform(), std::max(currentHeight, DEFAULT_SIZE), seconds);
}

void GameCameraView::StartGameOverZoom(int towerHeight) {
  // Ends a voice wait or finishing pause still pending from an earlier call, which would otherwise
  // zoom or report a second time.
  stopAllRoutines();
  if (!gameCamera) return;
  if (Language::Of(world()).GetCurrent() != "de") {
    ZoomOut(towerHeight);
    return;
  }
  startRoutine(VoiceThenZoom(towerHeight));
}

engine::Routine GameCameraView::VoiceThenZoom(int towerHeight) {
  // The voice line uses this same source, so whatever it is playing ends first.
  co_await engine::WaitWhile{[this] { return zoomSound && zoomSound->isPlaying(); }};
  engine::log::info("Play Zoom Sound");
  if (engine::AudioSource* voice = zoomSound.get(); voice && !zoomVO.empty()) {
    voice->setClip(zoomVO[size_t(world().random().range(0, int(zoomVO.size())))]);
    voice->play();
  }
  // The zoom starts as the line begins, without waiting for its end.
  ZoomOut(towerHeight);
}

void GameCameraView::ZoomOut(int towerHeight) {
  // The whole tower comes into view in calm mode too, only slower.
  const float size = GameOverSize(towerHeight);
  const float seconds = GAME_OVER_ZOOM_SECONDS * CalmMode::Of(world()).zoomSeconds;
  TweenSize(size, seconds, [this, self = engine::Ref<GameCameraView>(this)] {
    if (!self) return;
    dispatcher().dispatch(ON_TOWER_FRAMED);
    // Checked again because a listener of the notification just sent may have destroyed the view.
    if (self) startRoutine(FinishLater());
  });
  if (engine::GameObject* camera = gameCamera.get())
    tweens(*this).moveY(camera->transform(), GameOverY(towerHeight), seconds);
}

engine::Routine GameCameraView::FinishLater() {
  co_await engine::WaitSeconds{GAME_OVER_PAUSE_SECONDS};
  dispatcher().dispatch(ON_ANIMATION_FINISHED);
}

void GameCameraView::TakeTowerPicture(std::function<void(engine::Picture)> done) {
  engine::Camera* c = cam.get();
  auto* render = world().findService<engine::RenderService>();
  std::shared_ptr<engine::RenderTexture> drawn = c && render ? render->drawOffscreen(*c, TOWER_PICTURE_SCALE) : nullptr;
  if (drawn) startRoutine(ReadTowerPicture(std::move(drawn), std::move(done)));
}

// Both parameters are taken by value: the coroutine outlives its caller and must keep the texture
// and callback alive across the frames.
engine::Routine GameCameraView::ReadTowerPicture(std::shared_ptr<engine::RenderTexture> drawn,
                                                 std::function<void(engine::Picture)> done) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};  // two frames presented since: a GL driver has drawn it
  if (auto* render = world().findService<engine::RenderService>()) done(render->readBack(*drawn));
}

void GameCameraView::PlayZoomSound() {
  engine::AudioSource* sound = zoomSound.get();
  if (!sound) return;
  // Silent before play, so the sound never starts at its old volume.
  sound->setVolume(0);
  sound->play();
  engine::Ref<engine::AudioSource> ref(sound);
  tweens(*this).to<float>(
      *sound, [ref] { return ref ? ref->volume() : 1.0f; },
      [ref](float v) {
        if (ref) ref->setVolume(v);
      },
      1.0f, 1);
}

}  // namespace game
