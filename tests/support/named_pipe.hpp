// A named pipe where a file should be, and a guard for code that must not open it and wait:
// opening a pipe to read blocks until something opens it to write, so a reader that does this
// would hang the test program. The guard runs the reader here and watches it from a thread of
// its own: when it has not come back after a long while, the watcher opens the pipe's other end
// to let it go, and the guard says so. (The reader stays on the test's thread: libraries keep
// per-thread state, such as SDL's error text, that a short-lived thread would leave behind.)
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace test {

/// Makes a named pipe at `path`; false when it cannot.
inline bool makeNamedPipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

/// Runs `read`; true when it returned by itself, false when it waited on the pipe at `pipe`
/// until the watcher opened the other end (a hang in the game). Either way `read` has ended.
inline bool returnsWithoutAWriter(const std::filesystem::path& pipe, const std::function<void()>& read) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false, released = false;
  std::thread watcher([&] {
    std::unique_lock lock(mutex);
    // Far beyond any read of a small file: only a reader waiting on the pipe takes this long.
    if (finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) return;
    released = true;
    while (!done) {  // releases every open that waits, until the reader is through
      lock.unlock();
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      lock.lock();
      finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
    }
  });
  read();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  finished.notify_all();
  watcher.join();
  return !released;
}

}  // namespace test
