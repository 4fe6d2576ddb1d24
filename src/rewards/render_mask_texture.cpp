/*
 * Wipes the mask with one manual render, then lets the camera paint over it without clearing.
 */
#include "rewards/render_mask_texture.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void RenderMaskTexture::awake() {
  if (cam) cam->setEnabled(false);
  if (cover) cover->setEnabled(false);
}

void RenderMaskTexture::Init() { startRoutine(Wipe()); }

engine::Routine RenderMaskTexture::Wipe() {
  engine::Camera* camera = cam.get();
  if (!camera) co_return;
  camera->setEnabled(false);
  camera->backgroundColor = engine::Color{0, 0, 0, 1};
  camera->clearFlags = engine::CameraClear::SolidColor;
  // The cover is on for this single render only; left on, it would be painted over the strokes in
  // later frames.
  if (cover) cover->setEnabled(true);
  camera->render();
  if (cover) cover->setEnabled(false);
  co_await engine::EndOfFrame{};
  if (cam) cam->clearFlags = engine::CameraClear::Nothing;
  // Clearing is already off for a full frame end before the camera is enabled.
  co_await engine::EndOfFrame{};
  if (cam) cam->setEnabled(true);
}

}  // namespace game
