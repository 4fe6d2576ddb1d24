// The landscape behind the tower: one of the named landscape templates ("landscape/<name>"),
// drawn anew for every run as a child of this view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/view.hpp"

namespace game {

class LandscapeView : public fw::View {
 public:
  /// Names under "landscape/"; one is picked at random for each run.
  std::vector<std::string> landscapes{"Trash"};
  /// The landscape shown now; empty before the first one and when its template is missing.
  engine::Ref<engine::GameObject> currentLandscape;

  /// Replaces the current landscape with a freshly drawn one at the view's origin.
  void GenerateLandscape();
  /// Deactivates the current landscape (it comes back only with the next GenerateLandscape).
  void HideLandscape();

 protected:
  void onAwake() override { GenerateLandscape(); }
};

}  // namespace game
