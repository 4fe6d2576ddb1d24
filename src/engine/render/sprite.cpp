#include "engine/render/sprite.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/render/art_prefetch.hpp"
#include "engine/render/raster_cache.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/render_work.hpp"
#include "engine/render/scene_art.hpp"
#include "engine/render/svg_raster.hpp"
#include "engine/render/texture_atlas.hpp"

namespace engine {

SpriteSource::SpriteSource(SDL_Renderer* renderer, std::string path, std::unique_ptr<SvgImage> svg, TextureAtlas* atlas,
                           int maxSide, RasterBudget* budget)
    : renderer_(renderer),
      atlas_(atlas),
      maxSide_(maxSide),
      budget_(budget),
      path_(std::move(path)),
      svg_(std::move(svg)),
      pixelSize_(svg_->size()) {}

SpriteSource::SpriteSource(std::string path, std::shared_ptr<Texture> fixed, Vec2 pixelSize, bool placeholder)
    : path_(std::move(path)), fixed_(std::move(fixed)), pixelSize_(pixelSize), placeholder_(placeholder) {}

SpriteSource::SpriteSource(SDL_Renderer* renderer, std::string path, std::function<std::unique_ptr<SvgImage>()> open,
                           TextureAtlas* atlas, int maxSide, RasterBudget* budget)
    : renderer_(renderer),
      atlas_(atlas),
      maxSide_(maxSide),
      budget_(budget),
      path_(std::move(path)),
      open_(std::move(open)) {}

void SpriteSource::resolve() {
  if (!open_) return;
  const auto open = std::move(open_);
  open_ = nullptr;
  std::unique_ptr<SvgImage> svg = open();
  if (svg && svg->ok()) {
    pixelSize_ = svg->size();
    svg_ = std::move(svg);
    return;
  }
  // As the checker the cache shows for it (SpriteCache::beginFrame).
  log::warning("missing sprite art '" + path_ + "' (" + (svg ? svg->problem() : "it is missing") +
               "), showing a placeholder");
  pixelSize_ = {100, 100};
  placeholder_ = true;
}

SpriteSource::~SpriteSource() = default;

std::vector<std::pair<int, int>> SpriteSource::readySizes() const {
  std::vector<std::pair<int, int>> sizes;
  for (const Raster& r : rasters_)
    if (ready(r)) sizes.emplace_back(r.width, r.height);
  return sizes;
}

int SpriteSource::rasterSide(float drawn, float own, int maxSide) { return rasterSideSpan(drawn, own, maxSide).side; }

SpriteSource::SideSpan SpriteSource::rasterSideSpan(float drawn, float own, int maxSide) {
  constexpr float kSmallest = 8;  // pixels
  constexpr float kNone = -std::numeric_limits<float>::infinity();
  const float d = std::max(drawn, 1.0f);
  int side;
  float lo, hi;
  if (d <= own) {
    float s = own;
    while (s / 2 >= d && s / 2 >= kSmallest) s /= 2;
    side = int(std::ceil(s));
    // Halving stopped at s for every drawn side above s / 2, or for all below s once s / 2
    // would be under the smallest.
    lo = s / 2 >= kSmallest ? s / 2 : kNone;
    hi = s;
  } else if (d > float(kBuckets.back())) {
    const float steps = std::ceil(d / 256);
    side = int(steps) * 256;
    lo = std::max(own, (steps - 1) * 256);
    hi = steps * 256;
  } else {
    side = int(std::ceil(d));
    lo = own;
    hi = d;
    float below = kNone;
    for (int b : kBuckets) {
      if (float(b) >= d) {
        side = b;
        lo = std::max(own, below);
        hi = float(b);
        break;
      }
      below = float(b);
    }
  }
  // A drawn side under one pixel counts as one: the span reaches down past it when it holds 1.
  if (lo < 1) lo = kNone;
  return {std::clamp(side, 1, maxSide), lo, hi};
}

TextureRegion SpriteSource::region(Vec2 drawn) {
  // A frame that is noted down (see RasterBudget::record) takes the long way, which notes it.
  if (last_.valid && making_ == 0 && drawn.x > last_.loX && drawn.x <= last_.hiX && drawn.y > last_.loY &&
      drawn.y <= last_.hiY && !(budget_ && budget_->record)) {
    rasters_[last_.index].usedFrame = frameNow();
    return last_.region;
  }
  resolve();
  if (fixed_) return TextureRegion::whole(*fixed_);
  if (!svg_) return {};
  const SideSpan sw = rasterSideSpan(drawn.x, pixelSize_.x, maxSide_);
  const SideSpan sh = rasterSideSpan(drawn.y, pixelSize_.y, maxSide_);
  const int w = sw.side, h = sh.side;
  if (budget_ && budget_->record) budget_->record->push_back({path_, w, h});
  auto shown = [&](size_t i) {
    Raster& r = rasters_[i];
    r.usedFrame = frameNow();
    last_ = {true, sw.lo, sw.hi, sh.lo, sh.hi, r.region, i};
    return r.region;
  };
  if (renderer_ && budget_ && budget_->whole) {
    madeWhole(w, h);
    for (size_t i = 0; i < rasters_.size(); ++i)
      if (rasters_[i].width == w && rasters_[i].height == h) return shown(i);
    return {};
  }
  collect();
  for (size_t i = 0; i < rasters_.size(); ++i)
    if (rasters_[i].width == w && rasters_[i].height == h) return ready(rasters_[i]) ? shown(i) : standIn(w, h);
  RasterWorker* worker = budget_ ? budget_->worker : nullptr;
  if (!renderer_) {
    if (worker) askBeforeTheWindow(*worker, w, h);
    return {};
  }
  // While the worker holds the image, every new size goes to it too: one handle, one thread.
  if (worker && (long(w) * h >= kWorkerPixels || making_ > 0)) {
    rasters_.push_back({.width = w, .height = h, .job = worker->submit(svg_, w, h), .usedFrame = frameNow()});
    ++making_;
    return standIn(w, h);
  }
  if (budget_ && budget_->spent()) return standIn(w, h);
  const auto started = std::chrono::steady_clock::now();
  rasters_.push_back({.width = w, .height = h, .usedFrame = frameNow()});
  store(rasters_.back(), svg_->rasterise(w, h));
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (budget_) budget_->spentSeconds += spent;
  ++renderWork().rasters;
  renderWork().rasterSeconds += spent;
  return ready(rasters_.back()) ? shown(rasters_.size() - 1) : standIn(w, h);
}

TextureRegion SpriteSource::madeWhole(int w, int h) {
  // The worker's pictures of this image first: it holds the image's one handle until then.
  finishMaking(std::chrono::steady_clock::time_point::max());
  auto found = std::find_if(rasters_.begin(), rasters_.end(),
                            [&](const Raster& r) { return r.width == w && r.height == h; });
  if (found == rasters_.end()) {
    const auto started = std::chrono::steady_clock::now();
    rasters_.push_back({.width = w, .height = h, .usedFrame = frameNow()});
    store(rasters_.back(), svg_->rasterise(w, h));
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    budget_->spentSeconds += spent;
    ++renderWork().rasters;
    renderWork().rasterSeconds += spent;
    found = rasters_.end() - 1;
  }
  // An atlas upload held for the next frame would come after this drawing.
  if (!ready(*found) && atlas_) atlas_->uploadPending();
  return found->region;
}

void SpriteSource::askBeforeTheWindow(RasterWorker& worker, int w, int h) {
  // A large picture is asked for halved until it is small: the window's first frame sends all
  // it shows at once, into its small first atlas page, where a texture of its own for a 1280 px
  // sky alone took 3-9 ms to make. The frames after make the whole size and send it in bands,
  // as for any large picture.
  while (w > kFirstFrameSide || h > kFirstFrameSide) {
    w = (w + 1) / 2;
    h = (h + 1) / 2;
  }
  for (const Raster& r : rasters_)
    if (r.width == w && r.height == h) return;
  rasters_.push_back({.width = w, .height = h, .job = worker.submit(svg_, w, h), .usedFrame = frameNow()});
  ++making_;
}

void SpriteSource::SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

void SpriteSource::store(Raster& raster, SDL_Surface* surface, bool gradually) {
  if (!surface) return;
  if (auto packed = atlas_ ? atlas_->add(*surface) : std::nullopt) {
    raster.region = packed->region;
    raster.piece = packed->piece;
  } else if (gradually && (raster.own = Texture::blank(renderer_, surface->w, surface->h))->sdl()) {
    raster.region = TextureRegion::whole(*raster.own);
    raster.unsent.reset(surface);  // sent a band of rows at a time from now on
    return;
  } else {
    raster.own = Texture::fromSurface(renderer_, surface);
    raster.region = TextureRegion::whole(*raster.own);
  }
  SDL_FreeSurface(surface);
}

void SpriteSource::sendRows(Raster& r) {
  // 128 rows of a 1280 px picture are 640 KB, about a millisecond; the whole picture in one go
  // took 5-17 ms of a frame.
  constexpr int kRows = 128;
  const SDL_Surface& s = *r.unsent;
  const int rows = std::min(kRows, s.h - r.rowsSent);
  const SDL_Rect band{0, r.rowsSent, s.w, rows};
  SDL_UpdateTexture(r.own->sdl(), &band, static_cast<const uint8_t*>(s.pixels) + size_t(r.rowsSent) * size_t(s.pitch),
                    s.pitch);
  renderWork().uploadedBytes += long(s.w) * rows * 4;
  r.rowsSent += rows;
  if (r.rowsSent >= s.h) r.unsent.reset();
}

void SpriteSource::attachFixed(std::shared_ptr<Texture> fixed) {
  if (!fixed_ || !fixed_->sdl()) fixed_ = std::move(fixed);
}

void SpriteSource::attach(SDL_Renderer* renderer, TextureAtlas* atlas, int maxSide) {
  if (renderer_ || fixed_) return;
  last_.valid = false;
  renderer_ = renderer;
  atlas_ = atlas;
  maxSide_ = maxSide;
}

void SpriteSource::finishMaking(std::chrono::steady_clock::time_point until, bool aheadToo) {
  if (making_ == 0 || !renderer_) return;
  for (size_t i = 0; i < rasters_.size(); ++i) {
    Raster& r = rasters_[i];
    if (r.ahead && !aheadToo) continue;
    if (r.job) {
      while (!r.job->done.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(250));
      const auto started = std::chrono::steady_clock::now();
      if (takeFromWorker(i, false) == Taken::Stored)
        renderWork().rasterSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      continue;  // one not done yet is left to the frames to come
    }
    if (!r.unsent) continue;
    while (r.unsent) sendRows(r);
    --making_;
  }
}

void SpriteSource::collect() {
  if (making_ == 0 || !renderer_) return;
  using Steady = std::chrono::steady_clock;
  // Only the uploads are the frame's work; the rasterising was the worker's.
  auto account = [&](Steady::time_point started) {
    const double spent = std::chrono::duration<double>(Steady::now() - started).count();
    if (budget_) budget_->spentSeconds += spent;
    renderWork().rasterSeconds += spent;
  };
  for (size_t i = 0; i < rasters_.size() && !(budget_ && budget_->spent()); ++i) {
    Raster& r = rasters_[i];
    if (r.job) {
      const auto started = Steady::now();
      if (takeFromWorker(i, true) == Taken::Stored) account(started);
      continue;  // a large picture's bands start in the next frame
    }
    // A large picture goes to its texture a band at a time, as the frame's share allows.
    if (!r.unsent) continue;
    while (r.unsent && !(budget_ && budget_->spent())) {
      const auto started = Steady::now();
      sendRows(r);
      account(started);
    }
    if (!r.unsent) --making_;
  }
}

SpriteSource::Taken SpriteSource::takeFromWorker(size_t& i, bool gradually) {
  Raster& r = rasters_[i];
  if (!r.job->done.load(std::memory_order_acquire)) return Taken::NotYet;
  if (r.job->dropped) {  // the worker stopped first: made again when next asked for
    rasters_.erase(rasters_.begin() + long(i--));
    last_.valid = false;  // the rasters after it have moved
    --making_;
    return Taken::Dropped;
  }
  store(r, r.job->take(), gradually);
  r.job.reset();
  ++renderWork().rasters;
  if (!r.unsent) --making_;
  return Taken::Stored;
}

bool SpriteSource::ready(const Raster& r) const {
  return !r.job && !r.unsent && (r.piece < 0 || !atlas_ || atlas_->uploaded(r.piece));
}

TextureRegion SpriteSource::standIn(int w, int h) {
  // The nearest size made before stands in for a frame or two; else nothing yet.
  Raster* near = nullptr;
  for (Raster& r : rasters_)
    if (ready(r) && (!near || std::abs(r.width - w) + std::abs(r.height - h) <
                                  std::abs(near->width - w) + std::abs(near->height - h)))
      near = &r;
  if (!near) {
    ++renderWork().missing;
    return {};
  }
  near->usedFrame = frameNow();
  return near->region;
}

long SpriteSource::frameNow() const { return budget_ ? budget_->frame : 0; }

void SpriteSource::dropUnused(long before) {
  const size_t had = rasters_.size();
  std::erase_if(rasters_, [&](const Raster& r) { return r.own && !r.job && !r.unsent && r.usedFrame < before; });
  if (rasters_.size() != had) last_.valid = false;
}

long SpriteSource::rasterisedPixels() const {
  long n = 0;
  for (const Raster& r : rasters_) n += long(r.width) * r.height;
  return n;
}

Sprite Sprite::fromTexture(std::shared_ptr<Texture> texture, const SpriteDef& def) {
  const Vec2 size = texture ? Vec2{float(texture->width()), float(texture->height())} : Vec2{};
  return Sprite(std::make_shared<SpriteSource>("", std::move(texture), size), def);
}

SpriteCache::SpriteCache(std::string root) : root_(std::move(root)) {}
SpriteCache::~SpriteCache() = default;

Sprite SpriteCache::get(const std::string& path, const SpriteDef& def) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return Sprite(it->second, def);
  std::shared_ptr<SpriteSource> source;
  std::string why = "its path leaves the art folder";
  const bool escapes = path.empty() || path.front() == '/' || path.find("..") != std::string::npos;
  if (!escapes) {
    const bool hasExt = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    const std::string file = root_ + "/" + path + (hasExt ? "" : ".svg");
    if (prefetch_ && prefetch_->has(file)) {
      // Parsed on the prefetch's threads meanwhile: a scene is built without waiting for it.
      auto open = [prefetch = prefetch_, file] {
        std::unique_ptr<SvgImage> svg = prefetch->take(file);
        return svg ? std::move(svg) : std::make_unique<SvgImage>(file);
      };
      source = std::make_shared<SpriteSource>(renderer_, path, std::move(open), atlas_.get(), maxSide_, &budget_);
      unopened_.push_back(source);
      sources_.emplace(path, source);
      return Sprite(source, def);
    }
    auto svg = std::make_unique<SvgImage>(file);
    if (svg->ok())
      source = std::make_shared<SpriteSource>(renderer_, path, std::move(svg), atlas_.get(), maxSide_, &budget_);
    else
      why = svg->problem();
  }
  if (!source) {
    log::warning("missing sprite art '" + path + "' (" + why + "), showing a placeholder");
    source = placeholder(path);
  }
  sources_.emplace(path, source);
  return Sprite(source, def);
}

long SpriteSource::unpackedPixels() const {
  long n = 0;
  for (const Raster& r : rasters_)
    if (r.own) n += long(r.width) * r.height;
  return n;
}

void SpriteCache::attach(SDL_Renderer* renderer, int maxRasterSide, int firstPageSize) {
  if (renderer_ || !renderer) return;
  renderer_ = renderer;
  atlas_ = std::make_unique<TextureAtlas>(renderer, 2048, 512, firstPageSize);
  atlas_->setDeferredUploads(deferredUploads_);
  setMaxRasterSide(maxRasterSide);
  for (auto& [path, source] : sources_) {
    // Art found missing before there was a renderer shows the checker from now on.
    if (source->resolved() && source->placeholder()) source->attachFixed(checker());
    else
      source->attach(renderer_, atlas_.get(), maxSide_);
  }
}

void SpriteCache::finishMaking(double waitSeconds, bool aheadToo) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(waitSeconds));
  for (auto& [path, source] : sources_) source->finishMaking(until, aheadToo);
  if (atlas_) atlas_->uploadPending();
}

void SpriteCache::beginFrame() {
  budget_.spentSeconds = 0;
  budget_.texts = 0;
  // Now and then, the large pictures no frame has shown for a while let their textures go.
  if (++budget_.frame % kUnusedSweepFrames == 0)
    for (auto& [path, source] : sources_) source->dropUnused(budget_.frame - kUnusedFrames);
  // Art that turned out missing when first needed shows the checker from now on.
  std::erase_if(unopened_, [&](const std::shared_ptr<SpriteSource>& source) {
    if (!source->resolved()) return false;
    if (source->placeholder()) source->attachFixed(checker());
    return true;
  });
  if (atlas_) atlas_->uploadPending();
}

void SpriteCache::useRasterCache(const std::string& folder) {
  rasterCache_ = folder.empty() ? nullptr : std::make_shared<const RasterCache>(folder);
  if (worker_) worker_->useCache(rasterCache_);
}

void SpriteCache::setRasterWorker(bool on) {
  if (on && !worker_) {
    worker_ = std::make_unique<RasterWorker>();
    worker_->useCache(rasterCache_);
  }
  if (!on) worker_.reset();  // sources with pictures in the making keep their jobs
  budget_.worker = worker_.get();
}

void SpriteCache::waitForRasterWorker() {
  if (worker_) worker_->waitUntilIdle();
}

void SpriteCache::setDeferredUploads(bool deferred) {
  deferredUploads_ = deferred;
  if (atlas_) atlas_->setDeferredUploads(deferred);
}

long SpriteCache::textureBytes() const {
  long pixels = atlas_ ? atlas_->pixels() : 0;
  for (const auto& [path, source] : sources_) pixels += source->unpackedPixels();
  return pixels * 4;
}

TextureRegion SpriteCache::white() {
  if (!white_ && atlas_) {
    // 3 × 3 so that the middle texel, where every corner samples, is white all round.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
      SDL_FillRect(s, nullptr, 0xffffffffu);
      if (auto r = atlas_->add(*s)) {
        const Vec2 mid = r->region.uv({0.5f, 0.5f});
        white_ = {r->region.texture, mid, mid, 1, 1};
      }
      SDL_FreeSurface(s);
    }
  }
  return white_;
}

std::shared_ptr<SpriteSource> SpriteCache::placeholder(const std::string& path) {
  return std::make_shared<SpriteSource>(path, checker(), Vec2{100, 100}, true);
}

std::shared_ptr<Texture> SpriteCache::checker() {
  if (!checker_ && renderer_) {
    constexpr int kSize = 32, kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
      auto* px = static_cast<uint32_t*>(s->pixels);
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
          px[y * (s->pitch / 4) + x] = ((x / kCell + y / kCell) % 2) ? 0xff000000u : 0xffff00ffu;
    }
    checker_ = Texture::fromSurface(renderer_, s);
    if (s) SDL_FreeSurface(s);
  }
  return checker_;
}

}  // namespace engine
