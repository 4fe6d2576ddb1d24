/*
 * Holds one process-wide function pointer, null until it is set; while it is null, alpha writes
 * are dropped silently.
 */
#include "engine/animation/alpha_writer.hpp"

namespace engine {

namespace {
AlphaWriter gWriter = nullptr;
}

void setAlphaWriter(AlphaWriter writer) { gWriter = writer; }
AlphaWriter alphaWriter() { return gWriter; }
void writeAlpha(GameObject& object, float alpha) {
  if (gWriter) gWriter(object, alpha);
}

}  // namespace engine
