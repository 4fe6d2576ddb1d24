// Sprites: a picture (SVG art rasterised at the size it is drawn, or a fixed texture) with a
// pivot and a scale in pixels per world unit. SpriteCache loads art by resource path
// ("art/bricks/brick_red" reads assets/art/bricks/brick_red.svg), keeps one rasterisation per
// drawn size (rounded up along each side on its own, so a stretched picture is rasterised at
// the aspect it is drawn), packs the small ones into shared atlas pages, and gives a magenta
// checker (logged once) for art that is missing.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/render/texture.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class ArtPrefetch;
struct ArtSize;
struct RasterJob;
class SvgImage;
class RasterCache;
class RasterWorker;
class TextureAtlas;

/// The image behind sprites, shared by every sprite made from the same path.
class SpriteSource {
 public:
  /// `atlas` (may be null) packs the rasters small enough; `maxSide` caps a raster's side, pixels.
  SpriteSource(SDL_Renderer* renderer, std::string path, std::unique_ptr<SvgImage> svg, TextureAtlas* atlas = nullptr,
               int maxSide = 2048, RasterBudget* budget = nullptr);
  SpriteSource(std::string path, std::shared_ptr<Texture> fixed, Vec2 pixelSize, bool placeholder = false);
  /// Art that `open` gives when it is first needed (its size, a raster): parsed meanwhile on
  /// other threads. Art that does not open then is the placeholder (see `resolved`).
  SpriteSource(SDL_Renderer* renderer, std::string path, std::function<std::unique_ptr<SvgImage>()> open,
               TextureAtlas* atlas, int maxSide, RasterBudget* budget);
  ~SpriteSource();

  const std::string& path() const { return path_; }
  /// The art's own size, pixels.
  Vec2 pixelSize() {
    resolve();
    return pixelSize_;
  }
  bool placeholder() {
    resolve();
    return placeholder_;
  }
  /// Whether the art has been opened (it is opened when first needed).
  bool resolved() const { return !open_; }
  /// The picture to draw over `drawn` screen pixels (width, height); empty when there is none.
  /// Without a renderer yet, a size asked for goes to the raster worker (when there is one).
  TextureRegion region(Vec2 drawn);
  /// Gives a source made before there was a renderer its renderer, atlas and largest side.
  void attach(SDL_Renderer* renderer, TextureAtlas* atlas, int maxSide);
  /// Gives a fixed picture made before there was a renderer (the missing-art checker) its texture.
  void attachFixed(std::shared_ptr<Texture> fixed);
  /// Waits until `until` for the rasters the worker is making, and puts every finished one
  /// into its texture now, whatever the frame's share; those made ahead (`makeAhead`) only
  /// when `aheadToo`.
  void finishMaking(std::chrono::steady_clock::time_point until, bool aheadToo = true);
  /// Asks `worker` for the picture at `w` × `h` (clamped to the largest side) for a scene still
  /// to come; it goes to its texture as `collectMade` is called. Nothing when it is made or asked for.
  void makeAhead(RasterWorker& worker, int w, int h);
  /// Stores what the worker has made and sends large pictures on, within the frame's share.
  void collectMade() { collect(); }
  /// Whether the worker still makes pictures of this art, or some have rows still to send.
  bool making() const { return making_ > 0; }
  /// Rasterisations made so far (tests, memory checks).
  int rasterisedCount() const { return int(rasters_.size()); }
  /// The sizes (width, height) of the rasterisations that are whole on their textures (tests).
  std::vector<std::pair<int, int>> readySizes() const;
  /// Pixels of every rasterisation made (memory checks).
  long rasterisedPixels() const;
  /// Pixels of the rasters that have a texture of their own (not in the atlas).
  long unpackedPixels() const;
  /// Lets the textures of its own go of every size not shown since frame `before` (a scene
  /// left, the sizes of a zoom): a size is made again when it is next drawn. Pictures in the
  /// atlas stay, as its pages keep their room.
  void dropUnused(long before);

  /// The raster side for a drawn side of `drawn` pixels, when the art's own side is `own`: at or
  /// below the own size, the own size halved as often as still covers the drawn size (a
  /// picture growing from nothing reuses a handful of sizes); above it, the first of
  /// `kBuckets` that covers it; never over `maxSide`.
  static int rasterSide(float drawn, float own, int maxSide);
  /// The same side, and the drawn sides `lo` < drawn <= `hi` that all give it.
  struct SideSpan {
    int side;
    float lo, hi;
  };
  static SideSpan rasterSideSpan(float drawn, float own, int maxSide);
  static constexpr std::array<int, 12> kBuckets = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768};
  /// Rasters of at least this many pixels go to the worker, when there is one: smaller ones
  /// take well under a millisecond and show in the frame that asks for them.
  static constexpr long kWorkerPixels = 256 * 256;
  /// The longest side of a raster asked for before the window opens (pixels); a larger size is
  /// asked for halved along both sides until it fits. What the window's first frame shows then
  /// fits a small first atlas page (RenderService::kFirstAtlasPage).
  static constexpr int kFirstFrameSide = 256;

 private:
  struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
  };
  struct Raster {
    int width = 0, height = 0;
    TextureRegion region{};
    std::unique_ptr<Texture> own{};                      ///< set when the raster did not go into the atlas
    long piece = -1;                                     ///< its number in the atlas; -1: not in the atlas
    std::shared_ptr<RasterJob> job{};                    ///< set while the worker makes it
    std::unique_ptr<SDL_Surface, SurfaceFree> unsent{};  ///< pixels still to go to `own`
    int rowsSent = 0;                                    ///< of `unsent`, from the top
    bool ahead = false;                                  ///< asked for a scene still to come
    long usedFrame = 0;                                  ///< the frame it was last shown or asked for
  };
  /// Whether the raster's pixels are in its texture yet (an atlas upload may wait a frame, a
  /// large picture is still being made).
  bool ready(const Raster& r) const;
  /// Puts a rasterised surface into the atlas or a texture of its own (and frees it); one of
  /// its own `gradually` goes there in bands of rows over the next frames.
  void store(Raster& raster, SDL_Surface* surface, bool gradually = false);
  enum class Taken { NotYet, Dropped, Stored };
  /// Stores raster `i`'s picture once the worker has made it (see `store`); one the worker
  /// dropped is forgotten, and `i` steps back over it.
  Taken takeFromWorker(size_t& i, bool gradually);
  /// Sends the next band of rows of a picture going to its texture gradually.
  void sendRows(Raster& r);
  /// Stores the pictures the worker has finished and sends large ones on, within the frame's
  /// share.
  void collect();
  /// Opens art given as a way to open it, when it is first needed.
  void resolve();
  /// Asks the worker for a size before there is a renderer (see kFirstFrameSide).
  void askBeforeTheWindow(RasterWorker& worker, int w, int h);
  /// The picture at `w` × `h` ready now, made here if need be (see RasterBudget::whole).
  TextureRegion madeWhole(int w, int h);
  /// What to show for a size that is not ready: the nearest ready size, or nothing.
  TextureRegion standIn(int w, int h);
  /// The frame being drawn (RasterBudget::frame).
  long frameNow() const;
  /// The last picture handed out whole and the drawn sizes it serves: a tower of one brick
  /// kind asks for it again and again without the size worked out afresh.
  struct LastShown {
    bool valid = false;
    float loX = 0, hiX = 0, loY = 0, hiY = 0;
    TextureRegion region{};
    size_t index = 0;  ///< of the raster in `rasters_`
  };
  SDL_Renderer* renderer_ = nullptr;
  TextureAtlas* atlas_ = nullptr;
  int maxSide_ = 2048;
  RasterBudget* budget_ = nullptr;
  LastShown last_;
  std::string path_;
  std::shared_ptr<const SvgImage> svg_;
  std::function<std::unique_ptr<SvgImage>()> open_;  ///< set until the art is opened
  std::shared_ptr<Texture> fixed_;
  std::vector<Raster> rasters_;
  int making_ = 0;  ///< rasters the worker has not handed over yet
  Vec2 pixelSize_;
  bool placeholder_ = false;
};

struct SpriteDef {
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 of the picture, (0, 0) its lower-left corner
  float pixelsPerUnit = 100;  ///< art pixels per world unit: a 200 px wide brick is 2 units
};

/// A value: copy it freely. An empty sprite draws nothing.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::shared_ptr<SpriteSource> source, const SpriteDef& def = {}) : source_(std::move(source)), def_(def) {}
  /// Shows a texture (a render texture) as a sprite of its pixel size.
  static Sprite fromTexture(std::shared_ptr<Texture> texture, const SpriteDef& def = {});

  explicit operator bool() const { return source_ != nullptr; }
  SpriteSource* source() const { return source_.get(); }
  const SpriteDef& def() const { return def_; }
  Vec2 pivot() const { return def_.pivot; }
  float pixelsPerUnit() const { return def_.pixelsPerUnit; }
  Vec2 pixelSize() const { return source_ ? source_->pixelSize() : Vec2{}; }
  /// Size in world units at scale 1.
  Vec2 worldSize() const { return pixelSize() / def_.pixelsPerUnit; }
  bool placeholder() const { return source_ && source_->placeholder(); }

 private:
  std::shared_ptr<SpriteSource> source_;
  SpriteDef def_;
};

class SpriteCache {
 public:
  /// A picture with a texture of its own (over 512 px on a side: a sky, a landscape, a logo)
  /// that no frame has shown for this many frames lets its texture go, looked for every
  /// `kUnusedSweepFrames`; the atlas's pictures stay.
  static constexpr long kUnusedFrames = 1200;
  static constexpr long kUnusedSweepFrames = 60;
  /// `root` is the resource folder; art paths are relative to it, without ".svg". Pictures are
  /// made once the cache has a renderer (`attach`).
  explicit SpriteCache(std::string root);
  ~SpriteCache();

  /// The sprite for an art path; a missing or broken file logs one warning per path and gives
  /// the placeholder checker (1 × 1 world unit at the default scale).
  Sprite get(const std::string& path, const SpriteDef& def = {});
  bool has(const std::string& path) const { return sources_.count(path) != 0; }
  void clear() { sources_.clear(); }
  /// Caps the side of rasters made from now on (pixels): what the screen can show.
  void setMaxRasterSide(int pixels) { maxSide_ = std::max(16, pixels); }
  /// Limits the rasterising of each frame (seconds; 0: none); `beginFrame` starts a frame's share.
  void setRasterBudget(double perFrameSeconds) { budget_.perFrameSeconds = perFrameSeconds; }
  /// The frame's share, spent by texts too.
  RasterBudget& budget() { return budget_; }
  /// Gives the cache its renderer (once): the art asked for before it (made meanwhile on the raster
  /// worker) goes to textures from now on. Rasters are capped at `maxRasterSide`;
  /// the atlas's first page is `firstPageSize` on a side when given (see TextureAtlas).
  void attach(SDL_Renderer* renderer, int maxRasterSide, int firstPageSize = 0);
  /// Waits up to `waitSeconds` for the pictures the worker is making and puts all that are
  /// done into their textures now, whatever the frame's share: the window's first frame shows
  /// the art of the scene it opens on. Those made ahead for a scene still to come only when
  /// `aheadToo`.
  void finishMaking(double waitSeconds, bool aheadToo = true);
  /// Starts a frame: its rasterising share, and the atlas uploads held back from the last one.
  void beginFrame();
  /// Holds atlas uploads of pictures rasterised while a frame is drawn until the next frame
  /// begins (window only: see TextureAtlas); such a picture shows from that frame on, and a
  /// size made before stands in meanwhile.
  void setDeferredUploads(bool deferred);
  /// Rasterises large pictures on a thread of their own (window only): until one is done, a
  /// size made before stands in, or nothing the first time.
  void setRasterWorker(bool on);
  /// Keeps the large pictures the raster worker makes in `folder`, and reads them from there
  /// when a later session asks for them again (see RasterCache); "": none.
  void useRasterCache(const std::string& folder);
  /// Waits until the raster worker has made every picture asked for (tests; nothing without one).
  void waitForRasterWorker();
  /// Takes art parsed ahead from `prefetch` instead of parsing it on first use.
  void usePrefetch(std::shared_ptr<ArtPrefetch> prefetch) { prefetch_ = std::move(prefetch); }
  /// Makes the pictures `art` names, at their sizes, on the raster worker for a scene still to
  /// come, after whatever is drawn now asks of it (window only: nothing without the worker); art that is not there is
  /// passed over. They go to their textures in `storeMadeAhead`, or all at once in `finishMaking`.
  void makeAhead(const std::vector<ArtSize>& art);
  /// Stores the pictures made ahead that the worker has finished, and sends large ones on, for
  /// at most `seconds` (a frame's time left). Whether any made ahead are still in the making.
  bool storeMadeAhead(double seconds);
  /// The atlas small rasters are packed into (null without a renderer).
  const TextureAtlas* atlas() const { return atlas_.get(); }
  /// Bytes of the atlas pages and of the rasters kept outside them (4 bytes a pixel).
  long textureBytes() const;
  /// A 1 × 1 white picture in the atlas, for untextured shapes to batch with sprites.
  TextureRegion white();

 private:
  std::shared_ptr<SpriteSource> placeholder(const std::string& path);
  std::shared_ptr<Texture> checker();
  SDL_Renderer* renderer_ = nullptr;
  bool deferredUploads_ = false;
  std::unique_ptr<TextureAtlas> atlas_;
  int maxSide_ = 2048;
  std::unique_ptr<RasterWorker> worker_;
  std::shared_ptr<const RasterCache> rasterCache_;
  RasterBudget budget_;
  TextureRegion white_;
  std::string root_;
  std::shared_ptr<Texture> checker_;
  std::shared_ptr<ArtPrefetch> prefetch_;
  std::unordered_map<std::string, std::shared_ptr<SpriteSource>> sources_;
  std::vector<std::shared_ptr<SpriteSource>> unopened_;  ///< art that opens when first needed
  std::vector<std::shared_ptr<SpriteSource>> ahead_;     ///< art made ahead, not all stored yet
};

}  // namespace engine
