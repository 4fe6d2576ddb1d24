// The tower album: at the end of each run a picture of the whole tower, as the game-over zoom
// frames it, kept in the data folder's "album" folder with its date, height and bricks in a
// small file beside it ("tower-000012.png" and "tower-000012.json"; the number counts up, so
// a larger one is newer). The best kKept by height stay (of two as tall, the newer); the rest
// are deleted. Pictures are encoded and written on a thread of the album's own, each file
// atomically and the picture before its file of facts, so a page whose facts are there has its
// picture too unless something else damaged it. A damaged or missing file is passed over with a
// warning.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"

namespace engine {
class BackgroundWorkers;
class DataFolder;
}  // namespace engine

namespace game {

/// One picture of the album and what is known of its run.
struct AlbumPage {
  long number = 0;   ///< from the file names; larger is newer
  std::string date;  ///< local time it was taken, "2027-01-03 11:45"
  int height = 0;    ///< the run's tower height, whole world units
  int bricks = 0;    ///< the bricks that came to rest in the run

  std::string pictureFile() const;  ///< "tower-000012.png"
  std::string factsFile() const;    ///< "tower-000012.json"
};

class TowerAlbum {
 public:
  static constexpr size_t kKept = 24;
  static constexpr const char* kFolder = "album";

  /// The album in `dataFolder`/album (made when missing); "" keeps nothing.
  explicit TowerAlbum(const std::string& dataFolder);
  /// Waits for the pictures given to be written (a game that quits right after a run keeps it).
  ~TowerAlbum();
  TowerAlbum(const TowerAlbum&) = delete;
  TowerAlbum& operator=(const TowerAlbum&) = delete;

  /// Keeps `picture` with its run's facts; returns at once, the picture is encoded and written
  /// on the album's thread. An empty picture keeps nothing.
  void Keep(engine::Picture picture, int height, int bricks, std::string date = Now());
  /// The pages kept, best first: taller, then newer. A file of facts that cannot be read, or
  /// whose picture is missing or is no PNG, is passed over with a warning.
  std::vector<AlbumPage> Pages() const;
  /// The page's PNG; nothing (a warning logged) when it is missing or cannot be read.
  std::optional<std::string> PictureBytes(const AlbumPage& page) const;
  /// The page's picture; nothing (a warning logged) when it is missing or no readable PNG.
  std::optional<engine::Picture> LoadPicture(const AlbumPage& page) const;
  /// Writes a copy of the page's picture into `folder` (made when missing) under a name of the
  /// album's making (`CopyName`; the next attempt while a name is taken), never over anything
  /// there. The path written; "" (logged) when the picture cannot be read or written.
  std::string SaveCopy(const AlbumPage& page, const std::string& folder) const;
  /// The name of a saved copy: the page's date and height in digits only,
  /// "brick-tower-202701031145-height-23.png"; from the second attempt on "-2", "-3", ...
  static std::string CopyName(const AlbumPage& page, int attempt);
  /// Waits until every picture given has been written (tests, the benchmarks).
  void WaitForWrites();

  /// The best `keep` of `pages`: taller first, then newer.
  static std::vector<AlbumPage> Best(std::vector<AlbumPage> pages, size_t keep);
  /// The stored facts of a page: compact JSON with date, height and bricks.
  static std::string FactsJson(const AlbumPage& page);
  /// A page numbered `number` from its stored facts; nothing (the reason in `whyNot`) when they
  /// are not JSON, lack a member or hold one of the wrong type.
  static std::optional<AlbumPage> FromFacts(long number, const std::string& text, std::string* whyNot = nullptr);
  /// The number in an album file's name ("tower-000012.json" with ".json": 12); nothing for a
  /// name the album did not make.
  static std::optional<long> NumberOf(const std::string& fileName, const std::string& extension);
  /// The local time now, as pages keep it.
  static std::string Now();

 private:
  void Write(const engine::Picture& picture, int height, int bricks, const std::string& date);
  std::vector<AlbumPage> Read(bool warn) const;

  std::unique_ptr<engine::DataFolder> folder_;
  std::unique_ptr<engine::BackgroundWorkers> writer_;  // last: it goes first, while the folder is there
};

}  // namespace game
