// Large pictures are kept on disk by the SVG's content and the size: a later session reads them
// instead of rasterising, and an entry that is damaged is not shown but made again.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/render/raster_cache.hpp"
#include "engine/render/svg_raster.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The caller owns each surface rasterise returns. A KeptSurface made and dropped in one statement
// frees it at once, for calls made only for what they leave on disk.
struct KeptSurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using KeptSurface = std::unique_ptr<SDL_Surface, KeptSurfaceFree>;

// A null on either side counts as different, so two failed rasters do not pass as equal.
bool sameKeptPixels(const SDL_Surface* a, const SDL_Surface* b) {
  return a && b && a->w == b->w && a->h == b->h &&
         std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)) == 0;
}

std::string keptBytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next read.
void writeKeptBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The process id in the folder name keeps runs at the same time apart. The destructor removes the
// folder, so each test starts with no entries.
struct RasterCacheTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("bt-raster-cache-" + std::to_string(::getpid()));
  SvgImage red{std::string(BT_ASSETS_DIR) + "/art/bricks/brick_red.svg"};
  SvgImage blue{std::string(BT_ASSETS_DIR) + "/art/bricks/brick_blue.svg"};
  static constexpr int kW = 512, kH = 256;  // large enough to keep
  ~RasterCacheTest() override { fs::remove_all(folder); }
};

TEST_F(RasterCacheTest, AKeptPictureIsReadBackInsteadOfMadeAgain) {
  ASSERT_TRUE(red.ok() && blue.ok());
  RasterCache cache(folder.string());
  const KeptSurface made(cache.rasterise(red, kW, kH));
  const KeptSurface direct(red.rasterise(kW, kH));
  ASSERT_TRUE(sameKeptPixels(made.get(), direct.get()));
  const std::string entry = cache.entryFile(red, kW, kH);
  ASSERT_TRUE(fs::is_regular_file(entry)) << "kept";
  // The blue brick's entry under the red one's name: what is shown is what the file holds.
  KeptSurface(cache.rasterise(blue, kW, kH));
  // The red entry already exists, and without overwrite_existing the copy would fail.
  fs::copy_file(cache.entryFile(blue, kW, kH), entry, fs::copy_options::overwrite_existing);
  // A second cache on the same folder stands for a later session: it cannot hand back anything the
  // first one remembers.
  const KeptSurface read(RasterCache(folder.string()).rasterise(red, kW, kH));
  const KeptSurface blueDirect(blue.rasterise(kW, kH));
  EXPECT_TRUE(sameKeptPixels(read.get(), blueDirect.get())) << "read from the file, not rasterised";
}

TEST_F(RasterCacheTest, ADamagedEntryIsNotShownButMadeAgainAndReplaced) {
  ASSERT_TRUE(red.ok());
  // Four of these change the file's length. The other three keep it, so comparing lengths would
  // not find them. XOR with a non-zero value is sure to change the byte.
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"only its header", [](std::string& b) { b.resize(24); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"a pixel changed", [](std::string& b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 0x5a); }},
      {"bytes after it", [](std::string& b) { b += "more"; }},
      {"another kind of file", [](std::string& b) { b[0] = 'X'; }},
      {"another size in its header", [](std::string& b) { b[8] = char(b[8] + 1); }},
  };
  const KeptSurface direct(red.rasterise(kW, kH));
  for (const auto& c : cases) {
    // Each case needs an entry newly made from the SVG, not the one the case before left behind.
    fs::remove_all(folder);
    RasterCache cache(folder.string());
    KeptSurface(cache.rasterise(red, kW, kH));
    const std::string entry = cache.entryFile(red, kW, kH);
    const std::string good = keptBytesOf(entry);
    std::string bytes = good;
    c.damage(bytes);
    writeKeptBytes(entry, bytes);
    const KeptSurface shown(cache.rasterise(red, kW, kH));
    EXPECT_TRUE(sameKeptPixels(shown.get(), direct.get())) << c.what;
    // Comparing the file as well as the picture shows that the damaged entry was replaced, not
    // just passed over.
    EXPECT_EQ(keptBytesOf(entry), good) << c.what << ": made again and kept whole";
  }
}

TEST_F(RasterCacheTest, SmallPicturesAndArtThatChangedAreNotReadFromIt) {
  ASSERT_TRUE(red.ok() && blue.ok());
  RasterCache cache(folder.string());
  KeptSurface(cache.rasterise(red, 64, 32));
  // Not even the folder is there: neither the constructor nor a small picture creates it.
  EXPECT_FALSE(fs::exists(folder)) << "a small picture is quicker made than read";
  EXPECT_NE(cache.entryFile(red, kW, kH), cache.entryFile(blue, kW, kH));
  // The size is part of the entry's name, so one more row of pixels already gives another entry.
  EXPECT_NE(cache.entryFile(red, kW, kH), cache.entryFile(red, kW, kH + 1));
}

TEST_F(RasterCacheTest, TheLeastRecentlyUsedGoBeyondItsBytesAndLeftoversGoAtOnce) {
  ASSERT_TRUE(red.ok() && blue.ok());
  std::string redEntry, blueEntry;
  {
    RasterCache cache(folder.string());
    KeptSurface(cache.rasterise(red, kW, kH));
    KeptSurface(cache.rasterise(blue, kW, kH));
    redEntry = cache.entryFile(red, kW, kH);
    blueEntry = cache.entryFile(blue, kW, kH);
  }
  const auto now = fs::file_time_type::clock::now();
  // Red is two hours old and blue three, so by these times blue would go first. The read below has
  // to renew blue's time for red to become the oldest.
  fs::last_write_time(redEntry, now - std::chrono::hours(2));
  fs::last_write_time(blueEntry, now - std::chrono::hours(3));
  // Read since: the blue one was used last.
  KeptSurface(RasterCache(folder.string()).rasterise(blue, kW, kH));
  // This leftover is the newest file in the folder, so it goes for its name and not for its age.
  writeKeptBytes((folder / "0123-512x256.raster.tmp77").string(), "half");
  const std::uintmax_t one = fs::file_size(redEntry);
  // One and a half times red's size leaves room for one such entry but not for two. Trimming
  // happens in the constructor: the checks follow with no other call.
  RasterCache trimmed(folder.string(), one + one / 2);
  EXPECT_FALSE(fs::exists(redEntry));
  EXPECT_TRUE(fs::exists(blueEntry));
  EXPECT_FALSE(fs::exists(folder / "0123-512x256.raster.tmp77"));
}

}  // namespace
