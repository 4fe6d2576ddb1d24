// How keyed alpha reaches the screen. Animations only set plain values; the drawing module
// owns sprite colours, so the app installs one writer at start-up that puts an animated alpha
// onto an object's renderer, e.g.
//   engine::setAlphaWriter([](GameObject& o, float a) { if (auto* s = o.getComponent<SpriteRenderer>()) ...; });
// Without a writer keyed alpha is still computed (SkeletonAnimation::partAlpha) but not shown.
#pragma once

namespace engine {

class GameObject;

/// alpha: 0 (transparent) .. 1 (as authored).
using AlphaWriter = void (*)(GameObject& object, float alpha);

void setAlphaWriter(AlphaWriter writer);
AlphaWriter alphaWriter();
/// Calls the installed writer, if any.
void writeAlpha(GameObject& object, float alpha);

}  // namespace engine
