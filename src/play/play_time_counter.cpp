#include "play/play_time_counter.hpp"

#include <cmath>

#include "data/device_settings.hpp"
#include "engine/app/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PlayTimeCounter::update() {
  const engine::Clock& clock = world().clock();
  if (clock.timeScale <= 0) return;
  if (const auto* input = world().findService<engine::Input>(); input && !input->focused()) return;
  unsaved_ += clock.unscaledDeltaTime;
  if (unsaved_ >= kSaveEverySeconds) {
    save();
    return;
  }
  // The moment the limit is reached is written at once, so that the end of this run finds it.
  // The total only grows by whole seconds, so the stored days are read once a second.
  if (limitSeen_ || int(unsaved_) == checkedWhole_) return;
  checkedWhole_ = int(unsaved_);
  const auto* platform = world().findService<engine::Platform>();
  const DeviceSettings settings = DeviceSettings::Of(world());
  const int limit = settings.timeLimitMinutes() * 60;
  if (platform && limit > 0 && !limitSeen_ && settings.playedSeconds(platform->today()) + int(unsaved_) >= limit) {
    save();
    limitSeen_ = true;
  }
}

void PlayTimeCounter::save() {
  const float whole = std::floor(unsaved_);
  if (whole < 1) return;
  auto* platform = world().findService<engine::Platform>();
  if (!platform) return;
  DeviceSettings::Of(world()).addPlayedSeconds(platform->today(), int(whole));
  unsaved_ -= whole;
  checkedWhole_ = -1;
}

}  // namespace game
