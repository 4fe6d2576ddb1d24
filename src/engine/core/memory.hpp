// The process's own memory, as the system counts it (Linux /proc/self/status) and as the C
// library's allocator counts it: for soak runs and --report-memory. 0 where they do not say.
#pragma once

#include <cstddef>

namespace engine {

/// Resident memory now, kilobytes (VmRSS).
size_t residentKilobytes();
/// The most resident memory so far, kilobytes (VmHWM).
size_t peakResidentKilobytes();
/// Memory handed out by malloc and not yet freed, kilobytes. Unlike the resident figure, which
/// keeps the high-water mark of the busiest moment (the allocator holds on to freed memory),
/// this one falls again when memory is freed, so it shows what is kept.
size_t heapInUseKilobytes();

}  // namespace engine
