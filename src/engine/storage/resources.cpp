/*
 * Maps relative names to files under one root and reads them afresh on each call. `exists` and
 * `loadText` judge the spelling of a name before touching the disk, while `resolveFile` resolves
 * links first and compares real paths. `pathOf` only joins and checks nothing.
 */
#include "engine/storage/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Compares whole parts: "a..b" passes, but "a/../b" is refused even though it would end inside.
bool staysInside(const std::string& relative) {
  const fs::path p(relative);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::string Resources::pathOf(const std::string& relative) const { return (fs::path(root_) / relative).string(); }

bool Resources::exists(const std::string& relative) const {
  std::error_code ec;
  return staysInside(relative) && fs::exists(fs::path(root_) / relative, ec);
}

std::optional<std::string> Resources::resolveFile(const std::string& relative) const {
  if (relative.empty() || fs::path(relative).is_absolute()) return std::nullopt;
  std::error_code ec;
  // The file's path is resolved, so the root must be too, or a root reached through a link would
  // not match its own files. `canonical` fails on a path that does not exist, which also covers
  // missing files.
  const fs::path root = fs::canonical(root_, ec);
  if (ec) return std::nullopt;
  const fs::path file = fs::canonical(root / relative, ec);
  if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
  // Inside means the root's parts are a prefix of the file's (a sibling "assets2" is not inside "assets").
  auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (rootEnd != root.end()) return std::nullopt;
  return file.string();
}

std::optional<std::string> Resources::loadText(const std::string& path) const {
  if (!staysInside(path)) return std::nullopt;
  // The first hit wins, so with both bricks.json and bricks.txt present "bricks" gives the JSON. A
  // name that already has its extension matches on the last, empty one.
  for (const char* ext : {".json", ".txt", ""})
    if (auto text = readFile(fs::path(root_) / (path + ext))) return text;
  return std::nullopt;
}

}  // namespace engine
