// Stored preferences: small typed values by key, kept in "prefs.json" in the data folder.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class DataFolder;

class Prefs {
 public:
  explicit Prefs(DataFolder& folder, std::string fileName = "prefs.json");
  bool hasKey(const std::string& key) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();
  /// Writes the values to disk. A file that is not JSON was read as empty and is rewritten
  /// here; a file that is there but could not be read at all is left as it is.
  void flush();
  /// Reads the file again (values set since the last flush are lost).
  void reload();

 private:
  using Value = std::variant<int, float, std::string>;
  DataFolder& folder_;
  std::string fileName_;
  std::map<std::string, Value> values_;
  bool holdFlush_ = false;  // the file is there but could not be read: never write over it
};

}  // namespace engine
