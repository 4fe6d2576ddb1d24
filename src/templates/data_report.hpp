// The problems of one data file that a template reads (the bricks art manifest, a brick
// template, a character rig). Each is logged at once, so the game degrades and goes on with the
// entry skipped or the value at its default, and kept with its file and entry for the data
// checker ("--check-data"), which reads the files the same way.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/data_check.hpp"

namespace scenes {

class DataReport {
 public:
  /// `file` is the path below the assets folder ("art/bricks/bricks_manifest.json"); `out` may
  /// be null when only the log is wanted.
  DataReport(std::string file, std::vector<game::DataProblem>* out) : file_(std::move(file)), out_(out) {}

  const std::string& file() const { return file_; }
  /// One problem of the entry `where` ("brick_red face 1"; "" for the whole file).
  void add(const std::string& where, const std::string& message);

 private:
  std::string file_;
  std::vector<game::DataProblem>* out_;
};

/// A JSON number that is finite and at most `limit` from 0, as a float: a quoted number, null
/// or 1e30 is refused (false, `out` untouched) instead of throwing or overflowing.
bool readNumber(const nlohmann::json& value, float& out, float limit = 1e6f);

/// The same for a whole number within ±`limit`, rounded from a JSON number.
bool readWholeNumber(const nlohmann::json& value, int& out, int limit);

}  // namespace scenes
