/*
 * Steps the counter kept in the holder; after 124 comes 0.
 */
#include "data/stencil_id.hpp"

#include "data/singleton.hpp"

namespace game {

int32_t StencilID::GetID(Singleton& holder) {
  auto& shared = holder.Get<StencilID>();
  shared.currentId = (shared.currentId + 1) % 125;
  return shared.currentId;
}

}  // namespace game
