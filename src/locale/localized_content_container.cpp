#include "locale/localized_content_container.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "locale/language.hpp"

namespace game {

void LocalizedContentContainer::awake() { Refresh(); }
void LocalizedContentContainer::onEnable() { Refresh(); }

void LocalizedContentContainer::Refresh() {
  const std::string& current = Language::Of(world()).GetCurrent();
  bool anyMatch = false;
  for (const engine::Ref<LocalizedContent>& entry : content) {
    LocalizedContent* variant = entry.get();
    if (!variant) continue;
    const bool matches = variant->language == current;
    variant->gameObject().setActive(matches);
    anyMatch = anyMatch || matches;
  }
  // Decided after the walk, so a default that is also listed shows when it is a variant for
  // the language, or when nothing else is, and never hides itself.
  if (LocalizedContent* fallback = defaultContent.get()) {
    const bool listedMatch = fallback->language == current &&
                             std::find(content.begin(), content.end(), fallback) != content.end();
    fallback->gameObject().setActive(!anyMatch || listedMatch);
  }
}

}  // namespace game
