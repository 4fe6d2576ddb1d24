#include "engine/render/sprite.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/svg_raster.hpp"

namespace engine {

SpriteSource::SpriteSource(SDL_Renderer* renderer, std::string path, std::unique_ptr<SvgImage> svg)
    : renderer_(renderer), path_(std::move(path)), svg_(std::move(svg)), pixelSize_(svg_->size()) {}

SpriteSource::SpriteSource(std::string path, std::shared_ptr<Texture> fixed, Vec2 pixelSize, bool placeholder)
    : path_(std::move(path)), fixed_(std::move(fixed)), pixelSize_(pixelSize), placeholder_(placeholder) {}

SpriteSource::~SpriteSource() = default;

Texture* SpriteSource::texture(float screenPixels) {
  if (fixed_) return fixed_.get();
  if (!svg_) return nullptr;
  size_t bucket = 0;
  while (bucket + 1 < kBuckets.size() && float(kBuckets[bucket]) < screenPixels) ++bucket;
  std::unique_ptr<Texture>& slot = rasters_[bucket];
  if (!slot && renderer_) {
    const float longer = std::max(pixelSize_.x, pixelSize_.y);
    const float k = float(kBuckets[bucket]) / longer;
    const int w = std::max(1, int(std::ceil(pixelSize_.x * k)));
    const int h = std::max(1, int(std::ceil(pixelSize_.y * k)));
    SDL_Surface* surface = svg_->rasterise(w, h);
    slot = Texture::fromSurface(renderer_, surface);
    if (surface) SDL_FreeSurface(surface);
  }
  return slot.get();
}

int SpriteSource::rasterisedCount() const {
  int n = 0;
  for (const auto& r : rasters_) n += r != nullptr;
  return n;
}

Sprite Sprite::fromTexture(std::shared_ptr<Texture> texture, const SpriteDef& def) {
  const Vec2 size = texture ? Vec2{float(texture->width()), float(texture->height())} : Vec2{};
  return Sprite(std::make_shared<SpriteSource>("", std::move(texture), size), def);
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string root) : renderer_(renderer), root_(std::move(root)) {}
SpriteCache::~SpriteCache() = default;

Sprite SpriteCache::get(const std::string& path, const SpriteDef& def) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return Sprite(it->second, def);
  std::shared_ptr<SpriteSource> source;
  const bool escapes = path.empty() || path.front() == '/' || path.find("..") != std::string::npos;
  if (!escapes) {
    const bool hasExt = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    auto svg = std::make_unique<SvgImage>(root_ + "/" + path + (hasExt ? "" : ".svg"));
    if (svg->ok()) source = std::make_shared<SpriteSource>(renderer_, path, std::move(svg));
  }
  if (!source) {
    log::warning("missing sprite art '" + path + "', showing a placeholder");
    source = placeholder(path);
  }
  sources_.emplace(path, source);
  return Sprite(source, def);
}

std::shared_ptr<SpriteSource> SpriteCache::placeholder(const std::string& path) {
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
  return std::make_shared<SpriteSource>(path, checker_, Vec2{100, 100}, true);
}

}  // namespace engine
