/*
 * Enabling and a direct Refresh take the same path, ApplyTextId for canvas Labels.
 */
#include "locale/text_id_helper.hpp"

#include "engine/text/label.hpp"

namespace game {

void TextIDHelper::onEnable() { Refresh(); }
void TextIDHelper::Refresh() { ApplyTextId<engine::Label>(gameObject(), textID); }

}  // namespace game
