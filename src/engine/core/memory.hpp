// The process's own memory, as the system counts it (Linux /proc/self/status): for soak runs
// and --report-memory. 0 where the system does not say.
#pragma once

#include <cstddef>

namespace engine {

/// Resident memory now, kilobytes (VmRSS).
size_t residentKilobytes();
/// The most resident memory so far, kilobytes (VmHWM).
size_t peakResidentKilobytes();

}  // namespace engine
