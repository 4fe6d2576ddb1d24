// A character rig's part layout (parts.json of a character's art).
#include "fuzz_input.hpp"
#include "templates/rigs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto rig = scenes::RigLayout::fromJsonText(fuzz::text(data, size), "fuzz"))
    for (const auto& part : rig->parts) rig->find(part.name);
  return 0;
}
