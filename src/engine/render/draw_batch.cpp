/*
 * Queues textured triangles as vertices and indices and sends them to SDL in one call once the
 * texture, blend mode or clip changes. Both shapes pass through begin, which flushes on a change,
 * and then write straight into the two arrays past their fill counts. A flush sets the counts back
 * to zero but keeps the arrays' memory for the next run. Whoever fills the batch must flush after
 * the last shape, since the destructor sends nothing.
 */
#include "engine/render/draw_batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The area of the triangle a, b, c inside the rectangle [x0, x1] × [y0, y1] (pixels²): the
/// triangle clipped edge by edge, then the polygon's area.
double areaInside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float x0, float y0, float x1, float y1) {
  // Cutting a convex polygon along one line adds at most one corner, so a triangle cut by four
  // edges has at most 3 + 4 = 7, which fits in nine.
  SDL_FPoint poly[9] = {a, b, c}, next[9];
  int n = 3;
  // One pass per edge: corners inside are kept, and a crossing point is added wherever a side goes
  // from in to out or back. A triangle wholly outside is left with n = 0, and the later passes and
  // the area sum then do nothing.
  auto clip = [&](auto inside, auto cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const SDL_FPoint p = poly[i], q = poly[(i + 1) % n];
      const bool pin = inside(p), qin = inside(q);
      if (pin) next[m++] = p;
      if (pin != qin) next[m++] = cross(p, q);
    }
    n = m;
    std::copy(next, next + m, poly);
  };
  // Called only for two points on different sides of the line, so their x differ and the division
  // is not by zero; atY relies on the same for y.
  auto atX = [](float x) {
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  clip([&](SDL_FPoint p) { return p.x >= x0; }, atX(x0));
  clip([&](SDL_FPoint p) { return p.x <= x1; }, atX(x1));
  clip([&](SDL_FPoint p) { return p.y >= y0; }, atY(y0));
  clip([&](SDL_FPoint p) { return p.y <= y1; }, atY(y1));
  // Shoelace sum, twice the signed area: (0,0), (4,0), (0,2) gives 0 + 8 + 0, so 4 pixels². The
  // sign follows the winding, hence the fabs.
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint p = poly[i], q = poly[(i + 1) % n];
    twice += double(p.x) * q.y - double(q.x) * p.y;
  }
  return std::fabs(twice) * 0.5;
}

}  // namespace

SDL_BlendMode toSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Replace: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
  }
}

// Without a renderer there is no white texture and the arrays start empty; they grow from nothing
// if shapes are queued all the same.
DrawBatch::DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!renderer) return;
  ownWhite_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (ownWhite_) {
    const Uint32 px = 0xffffffffu;
    SDL_UpdateTexture(ownWhite_, nullptr, &px, 4);
    white_ = {ownWhite_, {0.5f, 0.5f}, {0.5f, 0.5f}, 1, 1};
  }
  // Room for 1024 quads, at four vertices and six indices each.
  vertices_.resize(4096);
  indices_.resize(6144);
}

DrawBatch::~DrawBatch() {
  if (ownWhite_) SDL_DestroyTexture(ownWhite_);
}

void DrawBatch::begin(SDL_Texture* texture, BlendMode blend) {
  if (texture != texture_ || blend != blend_) {
    // Must come before the new values are stored: flush reads texture_ and blend_ for the
    // triangles already queued.
    flush();
    texture_ = texture;
    blend_ = blend;
  }
}

// The pointer holds only until the next call, because growing may move the array. A full array at
// least doubles: 4096 vertices and 4 more make 8192.
SDL_Vertex* DrawBatch::addVertices(size_t n) {
  if (vertexCount_ + n > vertices_.size()) vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + n));
  SDL_Vertex* at = vertices_.data() + vertexCount_;
  vertexCount_ += n;
  return at;
}

int* DrawBatch::addIndices(size_t n) {
  if (indexCount_ + n > indices_.size()) indices_.resize(std::max(2 * indices_.size(), indexCount_ + n));
  int* at = indices_.data() + indexCount_;
  indexCount_ += n;
  return at;
}

void DrawBatch::quad(SDL_Texture* texture, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4], SDL_Color color) {
  if (!texture) return;
  begin(texture, blend);
  // Indices count from the start of the batch, so the base is read before addVertices moves the
  // count. A second quad has base 4 and the triangles 4, 5, 6 and 4, 6, 7.
  const int base = int(vertexCount_);
  SDL_Vertex* v = addVertices(4);
  for (int i = 0; i < 4; ++i) v[i] = {{pos[i].x, pos[i].y}, color, {uv[i].x, uv[i].y}};
  int* index = addIndices(6);
  index[0] = base;
  index[1] = base + 1;
  index[2] = base + 2;
  index[3] = base;
  index[4] = base + 2;
  index[5] = base + 3;
}

void DrawBatch::quad(const TextureRegion& region, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4],
                     SDL_Color color) {
  const Vec2 mapped[4] = {region.uv(uv[0]), region.uv(uv[1]), region.uv(uv[2]), region.uv(uv[3])};
  quad(region.texture, blend, pos, mapped, color);
}

void DrawBatch::fan(const TextureRegion& region, BlendMode blend, Vec2 centre, Vec2 centreUv, const Vec2* rim,
                    const Vec2* rimUv, int count, SDL_Color color) {
  // The mapped uvs sit in a fixed array on the stack, so rim points past 128 are left out.
  constexpr int kMost = 128;
  if (count > kMost) count = kMost;
  Vec2 mapped[kMost];
  for (int i = 0; i < count; ++i) mapped[i] = region.uv(rimUv[i]);
  fan(region.texture, blend, centre, region.uv(centreUv), rim, mapped, count, color);
}

void DrawBatch::fan(SDL_Texture* texture, BlendMode blend, Vec2 centre, Vec2 centreUv, const Vec2* rim,
                    const Vec2* rimUv, int count, SDL_Color color) {
  if (!texture || count < 2) return;
  begin(texture, blend);
  const int base = int(vertexCount_);
  SDL_Vertex* v = addVertices(size_t(count) + 1);
  v[0] = {{centre.x, centre.y}, color, {centreUv.x, centreUv.y}};
  for (int i = 0; i < count; ++i) v[1 + i] = {{rim[i].x, rim[i].y}, color, {rimUv[i].x, rimUv[i].y}};
  // The fan does not close itself: five rim points give four triangles, 12 indices. A full circle
  // needs its first rim point repeated at the end.
  int* index = addIndices(3 * size_t(count - 1));
  for (int i = 0; i + 1 < count; ++i) {
    index[3 * i] = base;
    index[3 * i + 1] = base + 1 + i;
    index[3 * i + 2] = base + 2 + i;
  }
}

void DrawBatch::setClip(const SDL_Rect* clip) {
  // Setting the clip already in force must not break the batch, so it is compared by value and
  // returns early.
  const bool same = clip ? (clipOn_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w &&
                            clip->h == clip_.h)
                         : !clipOn_;
  if (same) return;
  // The queued triangles belong to the old clip and have to go out before it changes.
  flush();
  clipOn_ = clip != nullptr;
  if (clip) clip_ = *clip;
  if (renderer_) SDL_RenderSetClipRect(renderer_, clip ? &clip_ : nullptr);
}

void DrawBatch::flush() {
  if (indexCount_ > 0 && texture_ && renderer_) {
    // The spans point into the batch's own arrays, which later shapes overwrite, so a handler that
    // keeps the triangles must copy them.
    if (onFlush) onFlush(texture_, blend_, {vertices_.data(), vertexCount_}, {indices_.data(), indexCount_});
    // SDL keeps the blend mode on the texture itself, so it is set for each run; the same texture
    // may have been drawn with another one before.
    SDL_SetTextureBlendMode(texture_, toSdl(blend_));
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertexCount_), indices_.data(), int(indexCount_));
    ++calls_;
    triangles_ += int(indexCount_ / 3);
    if (countCoverage) countCovered();
  }
  // Reset even when nothing could be sent, so that a batch without a renderer does not pile up
  // triangles.
  vertexCount_ = 0;
  indexCount_ = 0;
}

void DrawBatch::countCovered() {
  // The target cut by the clip: a 720 wide target with a clip from x = 700, 50 wide, leaves 700 to
  // 720. Until setTargetSize is called the target is 0 × 0 and nothing is counted.
  float x0 = 0, y0 = 0, x1 = targetW_, y1 = targetH_;
  if (clipOn_) {
    x0 = std::max(x0, float(clip_.x));
    y0 = std::max(y0, float(clip_.y));
    x1 = std::min(x1, float(clip_.x + clip_.w));
    y1 = std::min(y1, float(clip_.y + clip_.h));
  }
  if (x1 <= x0 || y1 <= y0) return;
  for (size_t i = 0; i + 2 < indexCount_; i += 3)
    coveredPixels_ += areaInside(vertices_[size_t(indices_[i])].position, vertices_[size_t(indices_[i + 1])].position,
                                 vertices_[size_t(indices_[i + 2])].position, x0, y0, x1, y1);
}

}  // namespace engine
