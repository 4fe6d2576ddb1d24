// A brick template (assets/Bricks/<id>.json).
#include "fuzz_input.hpp"
#include "templates/bricks.hpp"

// The parsed template is dropped, so only a crash in the parser fails an input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  scenes::parseBrickTemplate(fuzz::text(data, size), "fuzz");
  return 0;
}
