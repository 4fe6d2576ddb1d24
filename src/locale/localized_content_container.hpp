// Shows the variants of its content made for the current language and hides the others; the
// default shows only when no variant matches (or when it is itself a listed variant for the
// language). Refreshes when created and whenever it becomes
// active. Variants that are gone (destroyed) are skipped.
#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "locale/localized_content.hpp"

namespace game {

class LocalizedContentContainer : public engine::Component {
 public:
  engine::Ref<LocalizedContent> defaultContent;        ///< shown when no variant matches
  std::vector<engine::Ref<LocalizedContent>> content;  ///< the variants, in order

  void awake() override;
  void onEnable() override;
  /// Shows the variants for the current language now.
  void Refresh();
};

}  // namespace game
