#include "engine/core/memory.hpp"

#include <fstream>
#include <string>

namespace engine {

namespace {

size_t statusField(const char* name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name, 0) == 0) return size_t(std::stoul(line.substr(line.find_first_of("0123456789"))));
  return 0;
}

}  // namespace

size_t residentKilobytes() { return statusField("VmRSS:"); }
size_t peakResidentKilobytes() { return statusField("VmHWM:"); }

}  // namespace engine
