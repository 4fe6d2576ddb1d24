/*
 * Looks up memory figures afresh on each call, either by scanning the kernel's status text for
 * this process or by asking glibc's allocator for its counters.
 */
#include "engine/core/memory.hpp"

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// Takes the first number on the line that starts with name; the unit after it is ignored. Gives 0
// when the file can't be opened or has no such line.
size_t statusField(const char* name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name, 0) == 0) return size_t(std::stoul(line.substr(line.find_first_of("0123456789"))));
  return 0;
}

}  // namespace

size_t residentKilobytes() { return statusField("VmRSS:"); }
size_t peakResidentKilobytes() { return statusField("VmHWM:"); }

size_t heapInUseKilobytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  return (info.uordblks + info.hblkhd) / 1024;  // small blocks in use plus mapped big ones
#else
  return 0;
#endif
}

}  // namespace engine
