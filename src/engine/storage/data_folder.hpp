// The profile's private data folder: whole-file reads, atomic writes and deletes by file name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What reading a file gave. Only a file that truly is not there is Missing; a file that is
/// there but cannot be read (permissions, a loop of links, an I/O error) is Failed, so that
/// nobody mistakes it for a first start and saves over it.
struct FileRead {
  enum class Status { Read, Missing, Failed };
  Status status = Status::Missing;
  std::string text;   ///< the whole file, when Read
  std::string error;  ///< the system's reason, when Failed
};

/// What writing a new file gave: written, not written because the name is taken (by a file or
/// anything else), or failed (logged).
enum class NewFile { Written, Taken, Failed };

class DataFolder {
 public:
  /// Makes the folder when it is not there yet (an error is logged when it cannot be made).
  explicit DataFolder(std::string path);
  /// Makes `path` (and its parents) and checks that files can be written in it; false, with
  /// the reason in `whyNot`, when it cannot serve as the data folder.
  static bool prepare(const std::string& path, std::string* whyNot);

  const std::string& path() const { return path_; }
  std::string pathOf(const std::string& fileName) const;

  /// True for a regular file of this name.
  bool exists(const std::string& fileName) const;
  /// True when anything at all (file, folder, link) has this name.
  bool occupied(const std::string& name) const;
  FileRead read(const std::string& fileName) const;
  /// The text, or nothing when the file is missing or cannot be read.
  std::optional<std::string> readText(const std::string& fileName) const;
  /// Replaces the file atomically: a temporary file of a new name in the same folder (never a
  /// file or link that is there already) is written (and, with `syncToDisk`, flushed to the
  /// device) and renamed over the old one. False on failure, with the file and the system's
  /// reason logged as an error.
  bool writeText(const std::string& fileName, const std::string& text, bool syncToDisk = true);
  /// Writes a file of a name that is free, never over anything that is there (also not over
  /// one that comes while it is written): a temporary file, flushed to the device, then
  /// linked under the name.
  NewFile writeNew(const std::string& fileName, const std::string& bytes);
  /// The names of the regular files in the folder (not links, not folders), sorted.
  std::vector<std::string> fileNames() const;
  bool remove(const std::string& fileName);
  /// Renames a file inside the folder (keeping a damaged profile aside).
  bool rename(const std::string& from, const std::string& to);

 private:
  std::string path_;
};

}  // namespace engine
