/*
 * Runs the start menu: its buttons either move the camera rig to another station or leave for
 * another scene. A camera move hides the animated items and raises the input blocker at once, then
 * a routine waits, starts the tween and dispatches a notification on arrival. Leaving goes through
 * OpenScene instead, which hands the click sound and both scene names to the exit helper. Coming
 * back, by the stored reload request or through Home, places the rig directly, without a tween.
 */
#include "screens/start_view.hpp"

#include "app/scene_names.hpp"
#include "data/config_service.hpp"
#include "data/device_settings.hpp"
#include "data/game_model.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "app/ui_animation.hpp"
#include "screens/mb_gate_view.hpp"

namespace game {

namespace {

bool isGerman(engine::World& world) { return Language::Of(world).GetCurrent() == "de"; }

}  // namespace

void StartView::onAwake() {
  // Little hands often rest a second finger on the screen; only the first one steers.
  if (auto* input = world().findService<engine::Input>()) input->setMultiTouchEnabled(false);
}

void StartView::onEnable() {
  setActive(uiBlocker, false);
  const std::string& lang = Language::Of(world()).GetCurrent();
  setActive(moreFriendsButton, lang == "en" || lang == "de");
  engine::Prefs& prefs = world().prefs();
  // The request holds for one showing: it is cleared and flushed as soon as it is served,
  // otherwise each later showing would start at the play station too.
  if (prefs.getInt(RELOAD, 0) == 1) {
    OnReload();
    prefs.setInt(RELOAD, 0);
    prefs.flush();
  }
}

void StartView::start() {
  if (isGerman(world())) PlayStartSound();
}

// --- buttons -------------------------------------------------------------------------------------

void StartView::OnStartClicked() {
  // Today's play has reached its limit: no new run, the goodbye instead.
  if (DeviceSettings::TimeLimitReachedToday(world())) {
    OpenScene(SceneNames::Goodbye);
    return;
  }
  hideAnimationItems();
  setActive(uiBlocker, true);
  startRoutine(playRoutine());
}

void StartView::OnClickMoreApps() { moveToTarget(MORE_APPS); }
void StartView::OnClickMoreFriends() { moveToTarget(MORE_FRIENDS); }
void StartView::OnSettingsClick() {
  if (!parentalGate) {
    OpenScene(SceneNames::Settings);
    return;
  }
  // The gate answers through a callback, perhaps after this view is gone, so the callback holds a
  // Ref and tests it before use.
  engine::Ref<StartView> self(this);
  MarrowbyUtils::ShowGate(parentalGate.get(), [self](bool allowed) {
    if (self && allowed) self->OpenScene(SceneNames::Settings);
  });
}
void StartView::OnRewardsClick() { OpenScene(SceneNames::Rewards); }

// --- from the mediator ---------------------------------------------------------------------------

void StartView::OnReload() {
  placeRigAt(kPlayStation);
  restoreCameraSize();
}

void StartView::Home() {
  placeRigAt(kHomeStation);
  restoreCameraSize();
  setActive(startMenu, true);
  setActive(uiBlocker, false);
  PlayStartSound();
}

void StartView::PlayStartSound() {
  if (!isGerman(world())) return;
  if (startGameVO.empty() || !audiosource) return;
  const int index = GenerateRandom();
  audiosource->setClip(startGameVO[size_t(index)]);
  audiosource->play();
}

int StartView::GenerateRandom() {
  engine::Prefs& prefs = world().prefs();
  oldGeneratedNumber = prefs.getInt(START_VO_INDEX, 0);
  const int count = int(startGameVO.size());
  int index = 0;
  // With a single line there is nothing else to choose: it may repeat.
  if (count > 1) {
    do {
      index = world().random().rangeInclusive(0, count - 1);
    } while (index == oldGeneratedNumber);
  }
  oldGeneratedNumber = index;
  prefs.setInt(START_VO_INDEX, index);
  prefs.flush();
  return index;
}

// --- transitions ---------------------------------------------------------------------------------

void StartView::hideAnimationItems() {
  for (const auto& item : animationItems) {
    if (!item) continue;
    for (auto* animation : item->getComponents<IUIAnimation>()) animation->OnHideAnimation();
  }
}

void StartView::moveToTarget(const std::string& target) {
  hideAnimationItems();
  setActive(uiBlocker, true);
  startRoutine(moreAppsRoutine(target));
}

void StartView::OpenScene(const std::string& scene) {
  nextScene = scene;
  exit_.Leave(*this, clickSound.get(), {.load = nextScene, .unload = SceneNames::Game});
  setActive(uiBlocker, true);
}

void StartView::placeRigAt(int station) {
  // The cast turns a negative station into a huge number, so this one comparison rejects both ends
  // of the range.
  if (!cameraMotion || size_t(station) >= cameraMotionPositions.size()) return;
  const auto& marker = cameraMotionPositions[size_t(station)];
  if (!marker) return;
  engine::Transform& rig = cameraMotion->transform();
  const engine::Vec3 p = marker->transform().position();
  // Only x and y come from the marker; the rig keeps its own z, so the camera's depth stays the
  // same.
  rig.setPosition({p.x, p.y, rig.position().z});
}

void StartView::restoreCameraSize() {
  if (engine::Camera* camera = engine::Camera::main(world())) camera->orthographicSize = CameraSize;
}

engine::Routine StartView::playRoutine() {
  co_await engine::WaitSeconds{kPlayDelay};
  auto& tweens = world().service<engine::TweensB>();
  tweens.kill(gameObject());
  if (cameraMotion && cameraMotionPositions.size() > size_t(kPlayStation) && cameraMotionPositions[kPlayStation]) {
    engine::Transform& rig = cameraMotion->transform();
    const engine::Vec3 p = cameraMotionPositions[kPlayStation]->transform().position();
    engine::Ref<StartView> self(this);
    // The run is reported on arrival, 0.6 + 1.3 = 1.9 seconds after the click, and only then do
    // the menu and the blocker go away.
    tweens.move(rig, {p.x, p.y, rig.position().z}, kTravelSeconds).setEase(engine::Ease::OutQuad).onComplete([self] {
      if (!self) return;
      setActive(self->startMenu, false);
      setActive(self->uiBlocker, false);
      self->dispatcher().dispatch(GAME_STARTED);
    });
  }
  // The run state is ready while the camera is still on its way.
  if (gameModel) {
    gameModel->Reset();
    // Set after Reset, so that the configured number of lives is the one that stands.
    if (config) gameModel->currentLives = config->GlobalSetting("lives");
  }
}

// The target is taken by value because the string built for the button's call is destroyed long
// before the wait ends. Nothing in this routine lifts the blocker; Home or the next onEnable does.
engine::Routine StartView::moreAppsRoutine(std::string target) {
  co_await engine::WaitSeconds{kMoreAppsDelay};
  setActive(startMenu, false);
  dispatcher().dispatch(CAMERA_START_MOTION_TO_TARGET, target);
  auto& tweens = world().service<engine::TweensB>();
  tweens.kill(gameObject());
  // The more-apps station is index 0, so a list that isn't empty is long enough.
  if (!cameraMotion || cameraMotionPositions.empty() || !cameraMotionPositions[kMoreAppsStation]) co_return;
  engine::Transform& rig = cameraMotion->transform();
  const engine::Vec3 p = cameraMotionPositions[kMoreAppsStation]->transform().position();
  engine::Ref<StartView> self(this);
  tweens.move(rig, {p.x, p.y, rig.position().z}, kTravelSeconds)
      .setEase(engine::Ease::OutQuad)
      .onComplete([self, target] {
        if (self) self->dispatcher().dispatch(MOVE_TO_DISTNATION, target);
      });
}

}  // namespace game
