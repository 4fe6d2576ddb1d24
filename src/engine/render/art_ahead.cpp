// Pictures made ahead for a scene still to come: asked of the raster worker while the current
// scene idles, and stored in the time its frames leave, so that the new scene's first frame
// finds them ready (see SceneArt and RenderService::render).
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/render/art_prefetch.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/scene_art.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

void SpriteSource::makeAhead(RasterWorker& worker, int w, int h) {
  resolve();
  if (fixed_ || !svg_) return;
  w = std::clamp(w, 1, maxSide_);
  h = std::clamp(h, 1, maxSide_);
  for (const Raster& r : rasters_)
    if (r.width == w && r.height == h) return;
  rasters_.push_back({.width = w, .height = h, .job = worker.submit(svg_, w, h, true), .ahead = true});
  ++making_;
}

void SpriteCache::makeAhead(const std::vector<ArtSize>& art) {
  if (!budget_.worker) return;
  for (const ArtSize& a : art) {
    if (!has(a.path)) {
      // What an earlier session saw may be gone since: passed over, not shown as missing.
      const bool escapes = a.path.empty() || a.path.front() == '/' || a.path.find("..") != std::string::npos;
      const bool hasExt = a.path.size() > 4 && a.path.compare(a.path.size() - 4, 4, ".svg") == 0;
      const std::string file = root_ + "/" + a.path + (hasExt ? "" : ".svg");
      std::error_code ec;
      const bool there = !escapes &&
                         ((prefetch_ && prefetch_->has(file)) || std::filesystem::is_regular_file(file, ec));
      if (!there) continue;
    }
    Sprite sprite = get(a.path);
    SpriteSource* source = sprite.source();
    if (!source || source->placeholder()) continue;
    source->makeAhead(*budget_.worker, a.width, a.height);
    if (source->making() && std::find(ahead_.begin(), ahead_.end(), sources_.at(a.path)) == ahead_.end())
      ahead_.push_back(sources_.at(a.path));
  }
}

bool SpriteCache::storeMadeAhead(double seconds) {
  if (ahead_.empty()) return false;
  // The share of this call alone, whatever the frame spent; the frame's own is put back after.
  const double perFrame = budget_.perFrameSeconds, spent = budget_.spentSeconds;
  const bool whole = budget_.whole;
  budget_.perFrameSeconds = std::max(seconds, 1e-9);
  budget_.spentSeconds = 0;
  budget_.whole = false;
  for (auto& source : ahead_) {
    if (budget_.spent()) break;
    source->collectMade();
  }
  budget_.perFrameSeconds = perFrame;
  budget_.spentSeconds = spent;
  budget_.whole = whole;
  std::erase_if(ahead_, [](const std::shared_ptr<SpriteSource>& source) { return !source->making(); });
  return !ahead_.empty();
}

}  // namespace engine
