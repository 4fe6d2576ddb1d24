#include "engine/storage/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::error_code ec;
  fs::create_directories(path_, ec);
  if (ec) log::error("cannot create data folder " + path_ + ": " + ec.message());
}

std::string DataFolder::pathOf(const std::string& fileName) const { return (fs::path(path_) / fileName).string(); }

bool DataFolder::exists(const std::string& fileName) const {
  std::error_code ec;
  return !path_.empty() && fs::is_regular_file(pathOf(fileName), ec);
}

std::optional<std::string> DataFolder::readText(const std::string& fileName) const {
  if (!exists(fileName)) return std::nullopt;
  std::ifstream in(pathOf(fileName), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool DataFolder::writeText(const std::string& fileName, const std::string& text, bool syncToDisk) {
  if (path_.empty()) return false;
  const std::string target = pathOf(fileName);
  const std::string temp = target + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::error("cannot write " + temp);
    return false;
  }
  const char* data = text.data();
  size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    data += n;
    left -= size_t(n);
  }
  if (ok && syncToDisk) ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    log::error("cannot replace " + target);
    ::unlink(temp.c_str());
    return false;
  }
  if (syncToDisk) {  // make the rename itself durable
    const int dir = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

bool DataFolder::remove(const std::string& fileName) {
  std::error_code ec;
  return !path_.empty() && fs::remove(pathOf(fileName), ec);
}

bool DataFolder::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(pathOf(from), pathOf(to), ec);
  return !ec;
}

}  // namespace engine
