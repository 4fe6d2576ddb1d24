// The fall zone: a trigger below the tower where every brick that leaves the tower, or misses
// it, ends up. A brick entering it costs a life; anything else leaving it is cleared away.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class CounterView : public fw::View {
 public:
  static constexpr const char* DEDUCT_LIFE = "DEDUCT_LIFE";

  engine::Ref<engine::AudioSource> brickFail;
  engine::Ref<engine::AudioSource> brickFailVoiceSource;
  std::vector<engine::ClipRef> brickFailVo;
  int lastVoIndex = -1;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  /// The plain fall sound, or in German one voice line at a time, never the same twice running.
  void PlayFallSound();
};

}  // namespace game
