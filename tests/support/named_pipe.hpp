// A named pipe where a file should be, and a guard for code that must not open it and wait:
// opening a pipe to read blocks until something opens it to write, so a reader that does this
// would hang the test program. The guard runs the reader on a thread and, when it has not come
// back after a long while, opens the pipe's other end itself to let it go, and says so.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

namespace test {

/// Makes a named pipe at `path`; false when it cannot.
inline bool makeNamedPipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

/// Runs `read`; true when it returned by itself, false when it waited on the pipe at `pipe`
/// until the guard opened the other end (a hang in the game). Either way `read` has ended.
inline bool returnsWithoutAWriter(const std::filesystem::path& pipe, const std::function<void()>& read) {
  auto running = std::async(std::launch::async, read);
  // Far beyond any read of a small file: only a reader waiting on the pipe takes this long.
  if (running.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
    running.get();
    return true;
  }
  for (;;) {  // releases every open that waits, then the reader finishes with no data
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    if (running.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready) break;
  }
  running.get();
  return false;
}

}  // namespace test
