/*
 * Runs the screen on which the child looks over the won and locked bricks. `Init` reads the
 * profile, so `userState` has to be set before it; `onEnable` handles the voice line by itself.
 * `update` merges finger and stick into one drag in pixels, turns it into world units and moves
 * the camera through `ScrolledY`. Both ways out, `OnBack` and `OnAlbum`, go through the shared
 * `exit_` and destroy the display bricks in its callback.
 */
#include "rewards/rewards_tower_view.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "data/user_state.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "play/stick_drag.hpp"
#include "rewards/reward_tower.hpp"

namespace game {

// The drag is subtracted, so the tower follows the finger: from y 10, 100 pixels up at 0.01 units
// each give 9. The inner max keeps the upper bound from falling below kMinY, for which std::clamp
// is undefined.
float RewardsTowerView::ScrolledY(float y, float dragPixels, float unitsPerPixel, float maxY) {
  return std::clamp(y - dragPixels * unitsPerPixel, kMinY, std::max(kMinY, maxY));
}

// Draws again until the index differs from `last`, which needs at least two entries to end; the
// early returns see to that. With two entries and `last` 0 the result is 1. A `last` outside the
// range accepts the first draw.
int RewardsTowerView::DrawOther(engine::Random& random, int count, int last) {
  if (count <= 0) return -1;
  if (count == 1) return 0;  // nothing else to choose
  int index = last;
  while (index == last) index = random.rangeInclusive(0, count - 1);
  return index;
}

void RewardsTowerView::Init() {
  const std::vector<std::string>& owned = userState->availableBricks;
  for (RewardTower* brick : world().findAll<RewardTower>()) {
    if (!brick->gameObject().activeInHierarchy()) continue;
    // A brick is matched to the profile by its object's name, so renaming a brick in the scene
    // locks it.
    if (std::find(owned.begin(), owned.end(), brick->gameObject().name()) == owned.end()) brick->AddCover();
  }
  engine::log::info("Reward HighScore Value " + std::to_string(userState->prevOldHighscore));
  if (highScore) highScore->text = std::to_string(userState->prevOldHighscore);
}

void RewardsTowerView::onEnable() {
  if (Language::Of(world()).GetCurrent() != "de") return;
  engine::Prefs& prefs = world().prefs();
  // With nothing stored, clip 0 counts as the last one played, so the first visit picks another
  // clip if there is one.
  const int index = DrawOther(world().random(), int(germanVo.size()), prefs.getInt(VO_INDEX_KEY, 0));
  if (index < 0) return;
  prefs.setInt(VO_INDEX_KEY, index);
  if (engine::AudioSource* source = audiosource.get()) {
    source->setClip(germanVo[size_t(index)]);
    source->play();
  }
}

void RewardsTowerView::update() {
  if (engine::Camera* camera = cam.get()) {
    const auto* input = world().findService<engine::Input>();
    // A finger drags the tower; a controller's stick scrolls it, pushed up to look up it.
    float d = input ? input->gestures().dragDelta().y : 0;
    // The stick is subtracted from the finger's drag because a positive `d` lowers the camera,
    // while the stick pushed up must raise it.
    if (input) d -= StickDrag(*input, world().clock().unscaledDeltaTime).y;
    if (d != 0) {
      // Two screen points one pixel apart, taken into the world, give the world units per pixel.
      // Measuring this on each scroll keeps the tower under the finger if the camera's view
      // changes.
      const engine::Vec3 a = camera->screenToWorldPoint({0, 0, 0}), b = camera->screenToWorldPoint({1, 0, 0});
      const float u = std::hypot(b.x - a.x, b.y - a.y);
      engine::Vec3 p = camera->transform().position();
      p.y = ScrolledY(p.y, d, u, maxY);
      camera->transform().setPosition(p);
    }
  }
  if (backKey.Held(world())) OnBack();
}

void RewardsTowerView::OnBack() {
  // The button and the key together leave once.
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::Game, .unload = SceneNames::Rewards}, [this] {
    for (RewardTower* brick : world().findAll<RewardTower>()) world().destroy(brick->gameObject());
  });
}

void RewardsTowerView::OnAlbum() {
  // One way out: the album and the back button together leave once.
  exit_.Leave(*this, clickSound.get(), {.load = SceneNames::Album, .unload = SceneNames::Rewards}, [this] {
    for (RewardTower* brick : world().findAll<RewardTower>()) world().destroy(brick->gameObject());
  });
}

}  // namespace game
