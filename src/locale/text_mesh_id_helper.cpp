/*
 * Goes through the shared ApplyTextId with WorldLabel as the kind, so empty ids are skipped here
 * too.
 */
#include "locale/text_mesh_id_helper.hpp"

#include "engine/text/label.hpp"
#include "locale/text_id_helper.hpp"

namespace game {

void TextMeshIDHelper::onEnable() { Refresh(); }
void TextMeshIDHelper::Refresh() { ApplyTextId<engine::WorldLabel>(gameObject(), textID); }

}  // namespace game
