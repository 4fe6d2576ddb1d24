// Marks an object as the variant of something for one language (a picture with words painted
// in); a LocalizedContentContainer shows the variants of the current language.
#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace game {

class LocalizedContent : public engine::Component {
 public:
  std::string language;  ///< two-letter code, compared exactly ("de")
};

}  // namespace game
