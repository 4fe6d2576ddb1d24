// A fresh, empty folder under the system's temporary folder for one test's data, named after
// the test program's process so parallel test programs never share one.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace test {

inline std::string freshFolder(const std::string& prefix) {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

/// A fresh folder that is removed again, with everything in it, when the test ends.
struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& prefix) : path(freshFolder(prefix)) {}
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace test
