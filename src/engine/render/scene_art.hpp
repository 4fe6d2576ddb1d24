// What each scene showed in its first frames: the pictures and the sizes they were drawn at.
// The window learns it as scenes come and keeps it in the cache folder, so that a scene still
// to come has its pictures made ahead while the one before it idles, and its first frame is
// whole. Engine-internal.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A picture at a raster size: the art path a sprite was asked for by, and pixels.
struct ArtSize {
  std::string path;
  int width = 0, height = 0;
  bool operator==(const ArtSize&) const = default;
};

class SceneArt {
 public:
  /// Reads what an earlier session kept in `file`; a scene it names replaces what was known of
  /// it. A missing file is nothing known, a damaged line is skipped.
  void load(const std::string& file);
  /// Writes what is known to `file` (atomically: a temporary file renamed over it) if it
  /// changed since it was read; false when it could not be written.
  bool save(const std::string& file);
  /// The pictures `scene`'s first frames showed last time; null when it has not been seen.
  const std::vector<ArtSize>* of(const std::string& scene) const;
  /// What `scene`'s first frames showed this time (each picture once), in place of what they showed before.
  void learn(const std::string& scene, std::vector<ArtSize> art);
  bool changed() const { return changed_; }

 private:
  std::map<std::string, std::vector<ArtSize>> scenes_;
  bool changed_ = false;
};

}  // namespace engine
