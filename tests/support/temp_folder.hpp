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

}  // namespace test
