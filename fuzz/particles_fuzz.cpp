// Particle system data.
#include "engine/animation/particle_system.hpp"
#include "fuzz_input.hpp"

// Nothing is checked on the returned definition; getting through the parse is the whole test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ParticleSystemDef::fromJsonText(fuzz::text(data, size), "fuzz");
  return 0;
}
