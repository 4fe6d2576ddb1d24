// The profile's private data folder: whole-file reads, atomic writes and deletes by file name.
#pragma once

#include <optional>
#include <string>

namespace engine {

class DataFolder {
 public:
  explicit DataFolder(std::string path);
  const std::string& path() const { return path_; }
  std::string pathOf(const std::string& fileName) const;

  bool exists(const std::string& fileName) const;
  std::optional<std::string> readText(const std::string& fileName) const;
  /// Replaces the file atomically: a temporary file in the same folder is written (and, with
  /// `syncToDisk`, flushed to the device) and renamed over the old one. False on failure.
  bool writeText(const std::string& fileName, const std::string& text, bool syncToDisk = true);
  bool remove(const std::string& fileName);
  /// Renames a file inside the folder (keeping a damaged profile aside).
  bool rename(const std::string& from, const std::string& to);

 private:
  std::string path_;
};

}  // namespace engine
