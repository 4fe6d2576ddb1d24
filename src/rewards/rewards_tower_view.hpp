// The rewards tower ("08_Reward"): every brick kind stacked in a tall tower, the ones not won
// yet locked. The child scrolls it with a finger (the camera from y 2.88 up to the top brick), taps
// bricks to make them play, and goes back to the game with the back button or key. In German a
// voice line greets the child, never the one played last.
#pragma once

#include <vector>

#include "app/back_key.hpp"
#include "app/screen_exit.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/time/routine.hpp"
#include "framework/view.hpp"

namespace engine {
class AudioSource;
class Camera;
class Label;
class Prefs;
class Random;
}  // namespace engine

namespace game {

struct UserState;

class RewardsTowerView : public fw::View {
 public:
  UserState* userState = nullptr;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::AudioSource> clickSound, audiosource;
  engine::Ref<engine::Label> highScore;
  std::vector<engine::ClipRef> germanVo;
  BackKey backKey;  ///< holds `backButtonPressed`; never cleared, so the key acts once

  static constexpr float kMinY = 2.88f;  ///< the camera's lowest y, world units: at the foundation
  /// The camera's highest y, world units: at the top brick, so the scene sets it from the number
  /// of brick kinds it stacks.
  float maxY = kMinY;
  static constexpr const char* VO_INDEX_KEY = "StartVoIndex";

  /// Covers the bricks not in `availableBricks` and shows the best height.
  void Init();
  void OnBack();
  /// Opens the tower album in place of the rewards tower.
  void OnAlbum();
  /// The camera's y after a frame's drag of `dragPixels` (y up) at `unitsPerPixel`, kept from
  /// kMinY to `maxY`.
  static float ScrolledY(float y, float dragPixels, float unitsPerPixel, float maxY);
  /// An index from 0 to count - 1 other than `last`; with one entry, 0; -1 with none.
  static int DrawOther(engine::Random& random, int count, int last);

  void onEnable() override;
  void update() override;

 private:
  ScreenExit exit_;
};

}  // namespace game
