/*
 * Lays out each strip as numbered places, 0 in the middle, one scaled picture width apart.
 * AddStrip makes the lasting copies; update works out which places the widened view touches, makes
 * the missing ones and keeps them for reuse, switching them on and off.
 */
#include "play/landscape_span.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Far more copies than any view asks for: a camera gone wild makes no endless row.
constexpr int kMostPlacesEachSide = 200;
}  // namespace

engine::GameObject& LandscapeSpan::MakeCopy(const LandscapeStrip& strip, int place) {
  engine::GameObject& o = world().createObject(strip.name, &gameObject());
  o.transform().setLocalPosition({pictureSize.x * strip.scale * float(place), strip.y, strip.z});
  o.transform().setLocalScale({strip.scale, strip.scale, 1});
  auto& r = o.addComponent<engine::SpriteRenderer>();
  engine::SpriteDef def;
  def.pivot = {0.5f, 0};  // bottom centre
  r.setSprite(strip.art, def);
  r.size = pictureSize;
  r.sortingLayer = sortingLayer;
  r.sortingOrder = strip.order;
  return o;
}

void LandscapeSpan::AddStrip(LandscapeStrip strip) {
  // Three built copies take places -1, 0 and 1; four take -2 to 1, the same range update derives
  // as firstBuilt and lastBuilt.
  for (int copy = 0; copy < strip.builtCopies; ++copy) MakeCopy(strip, copy - strip.builtCopies / 2);
  rows_.push_back({std::move(strip), {}});
}

void LandscapeSpan::update() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const bool zoomedOut = camera->orthographicSize > fromSize;
  const engine::Rect view = camera->worldView();
  const float originX = transform().position().x;
  const float scale = transform().lossyScale().x;
  for (Row& row : rows_) {
    const float step = pictureSize.x * row.strip.scale * scale;
    const int firstBuilt = -row.strip.builtCopies / 2;
    const int lastBuilt = firstBuilt + row.strip.builtCopies - 1;
    // This empty range stays while the camera is near, and the last loop then hides the extra
    // copies.
    int first = 0, last = -1;
    if (zoomedOut && step > 0) {
      const float left = view.x - view.w * margin - originX, right = view.x + view.w * (1 + margin) - originX;
      // A copy reaches half a step to both sides of its place, hence the 0.5. With step 20 and
      // edges at -65 and 65, first is floor(-2.75) = -3 and last is ceil(2.75) = 3.
      first = std::max(int(std::floor(left / step + 0.5f)), -kMostPlacesEachSide);
      last = std::min(int(std::ceil(right / step - 0.5f)), kMostPlacesEachSide);
      for (int place = first; place <= last; ++place)
        if ((place < firstBuilt || place > lastBuilt) && !row.extra[place]) row.extra[place] = &MakeCopy(row.strip, place);
    }
    for (auto& [place, copy] : row.extra)
      if (engine::GameObject* o = copy.get()) o->setActive(place >= first && place <= last);
  }
}

}  // namespace game
