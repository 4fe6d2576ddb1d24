/*
 * Keeps one set of counters that callers update and clear in place.
 */
#include "engine/render/render_work.hpp"

namespace engine {

RenderWork& renderWork() {
  static RenderWork work;
  return work;
}

}  // namespace engine
