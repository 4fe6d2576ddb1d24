// Input scripts (--script): a parsed script has finite, ordered, non-negative times.
#include <cmath>

#include "engine/app/script.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ScriptError error;
  const auto script = engine::parseScript(fuzz::text(data, size), &error);
  if (!script) return 0;
  float last = 0;
  for (const auto& action : script->actions) {
    fuzz::require(std::isfinite(action.time) && action.time >= last);
    fuzz::require(std::isfinite(action.duration) && action.duration >= 0);
    last = action.time;
  }
  return 0;
}
