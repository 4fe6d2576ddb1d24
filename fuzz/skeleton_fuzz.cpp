// Skeleton data: parts, set-up pose, animations with their channels and events.
#include "engine/animation/skeleton_data.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto skeleton = engine::SkeletonData::fromJsonText(fuzz::text(data, size), "fuzz"))
    for (const auto& clip : skeleton->animations) skeleton->findAnimation(clip.name);
  return 0;
}
