// The strips of a landscape (far, mid, near hills), each a row of copies of one picture side by
// side. The copies a landscape is built with always show; while the main camera is zoomed out
// past `fromSize`, more copies are made on either side as the view needs them, so every strip
// reaches across the whole view, and they hide again when the camera comes back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

struct LandscapeStrip {
  std::string name;  ///< the copies' object name
  std::string art;   ///< the picture, its bottom centre on the copy's place
  float y = 0;       ///< above the landscape's origin, world units
  float scale = 1;
  float z = 0;  ///< depth: farther strips draw first
  int order = 0;
  int builtCopies = 1;  ///< copies that always show, centred on x = 0
};

class LandscapeSpan : public engine::Component {
 public:
  engine::Vec2 pictureSize{20, 10};  ///< one copy at scale 1, world units
  int sortingLayer = 0;
  /// The camera's half-height above which the strips follow the view's width.
  float fromSize = 14;
  /// Room beyond each side of the view, as a part of its width (the zoom moves after update).
  float margin = 0.15f;

  /// Adds a strip and makes its built copies.
  void AddStrip(LandscapeStrip strip);
  void update() override;

 private:
  struct Row {
    LandscapeStrip strip;
    std::map<int, engine::Ref<engine::GameObject>> extra;  ///< by place, 0 the middle copy
  };
  engine::GameObject& MakeCopy(const LandscapeStrip& strip, int place);

  std::vector<Row> rows_;
};

}  // namespace game
