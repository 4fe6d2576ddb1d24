#include "engine/storage/data_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Uses errno, so it must run before any further system call, such as close, that could overwrite
// the reason.
std::string systemError() { return std::strerror(errno); }

// A new file beside `stem` with a name of its own ("stem.<random>.tmp"), for writing only. It
// never follows a link and never opens a file that is there already (a link planted at a
// temporary name would otherwise have the write go to its target); a name that is taken is
// passed over. -1 with errno set when none can be made.
int createTemporary(const std::string& stem, std::string& name) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(names()));
    name = stem + suffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::error_code ec;
  fs::create_directories(path_, ec);
  if (ec) log::error("cannot create data folder " + path_ + ": " + ec.message());
}

bool DataFolder::prepare(const std::string& path, std::string* whyNot) {
  auto fail = [&](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return false;
  };
  if (path.empty()) return fail("no folder given");
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return fail("cannot create it: " + ec.message());
  if (!fs::is_directory(path, ec)) return fail("it is not a folder");
  // Permissions alone do not tell (a read-only disk, a special file system): try a file.
  std::string probe;
  const int fd = createTemporary((fs::path(path) / ".write-test").string(), probe);
  if (fd < 0) return fail("cannot write in it: " + systemError());
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string DataFolder::pathOf(const std::string& fileName) const { return (fs::path(path_) / fileName).string(); }

bool DataFolder::exists(const std::string& fileName) const {
  std::error_code ec;
  return !path_.empty() && fs::is_regular_file(pathOf(fileName), ec);
}

// symlink_status looks at the link itself, so a link to nowhere counts as taken here, while
// `exists` follows it and says false.
bool DataFolder::occupied(const std::string& name) const {
  std::error_code ec;
  // A name that cannot even be looked at counts as taken.
  return !path_.empty() && fs::symlink_status(pathOf(name), ec).type() != fs::file_type::not_found;
}

FileRead DataFolder::read(const std::string& fileName) const {
  FileRead result;
  if (path_.empty()) return result;  // no folder: nothing was ever kept
  auto failed = [&](std::string why) {
    result.status = FileRead::Status::Failed;
    result.error = std::move(why);
    return result;
  };
  // Opening a named pipe waits for a writer, for ever: O_NONBLOCK opens it at once so that the
  // check below can refuse it. It changes nothing for a regular file.
  const int fd = ::open(pathOf(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR: a part of the folder's path is a file, so no profile can be there either.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    return failed(systemError());
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const std::string why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return failed(why);
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = systemError();
      ::close(fd);
      return failed(why);
    }
    text.append(buffer, size_t(n));
  }
  ::close(fd);
  result.status = FileRead::Status::Read;
  result.text = std::move(text);
  return result;
}

std::optional<std::string> DataFolder::readText(const std::string& fileName) const {
  FileRead r = read(fileName);
  if (r.status != FileRead::Status::Read) return std::nullopt;
  return std::move(r.text);
}

namespace {

// Writes `bytes` into a new temporary file beside `target` (flushed to the device with
// `syncToDisk`); its name in `temp`. False with the system's reason in `why` (nothing is left).
bool writeTemporary(const std::string& target, const std::string& bytes, bool syncToDisk, std::string& temp,
                    std::string& why) {
  const int fd = createTemporary(target, temp);
  if (fd < 0) {
    why = "cannot write a temporary file beside it: " + systemError();
    return false;
  }
  const char* data = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      why = systemError();
      break;
    }
    data += n;
    left -= size_t(n);
  }
  if (ok && syncToDisk && ::fsync(fd) != 0) {
    ok = false;
    why = systemError();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = systemError();
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Makes a rename or link in `folder` durable.
void syncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

bool DataFolder::writeText(const std::string& fileName, const std::string& text, bool syncToDisk) {
  if (path_.empty()) {
    log::error("cannot write " + fileName + ": there is no data folder");
    return false;
  }
  const std::string target = pathOf(fileName);
  std::string temp, why;
  bool ok = writeTemporary(target, text, syncToDisk, temp, why);
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    why = systemError();
    ::unlink(temp.c_str());
  }
  if (!ok) {
    log::error("cannot replace " + target + ": " + why);
    return false;
  }
  if (syncToDisk) syncFolder(path_);
  return true;
}

NewFile DataFolder::writeNew(const std::string& fileName, const std::string& bytes) {
  if (path_.empty()) {
    log::error("cannot write " + fileName + ": there is no folder");
    return NewFile::Failed;
  }
  const std::string target = pathOf(fileName);
  if (occupied(fileName)) return NewFile::Taken;
  std::string temp, why;
  if (!writeTemporary(target, bytes, true, temp, why)) {
    log::error("cannot write " + target + ": " + why);
    return NewFile::Failed;
  }
  // A link, unlike a rename, fails when the name is taken: a file that came meanwhile is kept.
  const int linked = ::link(temp.c_str(), target.c_str());
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (linked != 0) {
    if (linkError == EEXIST) return NewFile::Taken;
    log::error("cannot write " + target + ": " + std::strerror(linkError));
    return NewFile::Failed;
  }
  syncFolder(path_);
  return NewFile::Written;
}

std::vector<std::string> DataFolder::fileNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  if (path_.empty()) return names;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && !it->is_symlink(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// False also when there was nothing of that name to delete, not just on an error.
bool DataFolder::remove(const std::string& fileName) {
  std::error_code ec;
  return !path_.empty() && fs::remove(pathOf(fileName), ec);
}

// An existing file called `to` is replaced; a caller that must keep it can ask `occupied` first.
bool DataFolder::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(pathOf(from), pathOf(to), ec);
  return !ec;
}

}  // namespace engine
