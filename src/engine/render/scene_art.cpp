#include "engine/render/scene_art.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
// The first line of the file; a file of another version is not read.
constexpr const char* kSceneArtHeader = "bricktower scene art 1";
// A raster side no screen needs: a line with a larger one is damaged.
constexpr int kSceneArtLargestSide = 16384;
}  // namespace

void SceneArt::load(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || line != kSceneArtHeader) return;
  // One line a picture: scene, width, height, path, separated by tabs. A scene the file names
  // is what the file says, whatever was read before.
  std::map<std::string, std::vector<ArtSize>> read;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string scene, width, height, path;
    if (!std::getline(fields, scene, '\t') || !std::getline(fields, width, '\t') ||
        !std::getline(fields, height, '\t') || !std::getline(fields, path) || scene.empty() || path.empty())
      continue;
    int w = 0, h = 0;
    try {
      size_t wEnd = 0, hEnd = 0;
      w = std::stoi(width, &wEnd);
      h = std::stoi(height, &hEnd);
      if (wEnd != width.size() || hEnd != height.size()) continue;
    } catch (const std::exception&) {
      continue;
    }
    if (w < 1 || h < 1 || w > kSceneArtLargestSide || h > kSceneArtLargestSide) continue;
    auto& art = read[scene];
    ArtSize size{path, w, h};
    if (std::find(art.begin(), art.end(), size) == art.end()) art.push_back(std::move(size));
  }
  for (auto& [scene, art] : read) scenes_[scene] = std::move(art);
}

bool SceneArt::save(const std::string& file) {
  if (!changed_) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(file);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temporary = file + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << kSceneArtHeader << '\n';
    for (const auto& [scene, art] : scenes_)
      for (const ArtSize& a : art) out << scene << '\t' << a.width << '\t' << a.height << '\t' << a.path << '\n';
    out.flush();
    if (!out) {
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  changed_ = false;
  return true;
}

const std::vector<ArtSize>* SceneArt::of(const std::string& scene) const {
  const auto it = scenes_.find(scene);
  return it == scenes_.end() ? nullptr : &it->second;
}

void SceneArt::learn(const std::string& scene, std::vector<ArtSize> art) {
  std::vector<ArtSize> once;
  for (ArtSize& a : art)
    if (a.width > 0 && a.height > 0 && a.path.find_first_of("\t\n") == std::string::npos &&
        std::find(once.begin(), once.end(), a) == once.end())
      once.push_back(std::move(a));
  auto& known = scenes_[scene];
  if (known == once) return;
  known = std::move(once);
  changed_ = true;
}

}  // namespace engine
