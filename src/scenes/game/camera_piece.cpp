// The play camera's view on the camera object made by buildGameScene. Its idle place is a marker
// under the camera rig, so a reset puts the camera back above whichever station the rig is at.
#include "audio/voice_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "play/game_camera_view.hpp"
#include "scenes/game/game_scene.hpp"

namespace scenes {

namespace {
// The German voice lines of the game-over zoom (one is drawn at random).
constexpr const char* kZoomVoiceLines[] = {"sounds/vo_de_zoom_1", "sounds/vo_de_zoom_2", "sounds/vo_de_zoom_3"};
}  // namespace

void buildGameCamera(GameScene& s) {
  engine::World& world = s.world;

  // Where the camera rests: the camera's own place under the rig (13 above it, in front).
  engine::GameObject& home = world.createObject("CameraHome", s.cameraRig);
  home.transform().setLocalPosition(s.cameraObject->transform().localPosition());

  auto& view = s.cameraObject->addComponent<game::GameCameraView>();
  view.gameCamera = s.cameraObject;
  view.cam = s.camera;
  view.initialPosition = &home;
  // No clip until a voice line is put on it: the zoom waits for nothing in other languages.
  auto& zoomSound = world.createObject("ZoomSound", s.cameraObject).addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(zoomSound);
  view.zoomSound = &zoomSound;
  if (auto* audio = world.findService<engine::Audio>())
    for (const char* line : kZoomVoiceLines) view.zoomVO.push_back(audio->clip(line));
}

}  // namespace scenes
