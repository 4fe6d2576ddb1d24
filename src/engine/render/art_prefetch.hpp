// Parses the SVG art under a folder on background threads, so that a scene built a moment
// later finds its pictures parsed instead of parsing each as it asks (the game scene asks for
// 130). The app starts it before it opens the window, whose making leaves the other cores
// idle. A picture asked for before a thread has reached it is parsed by the one asking; none
// is parsed twice. Parsing is all it does: pictures are rasterised when first drawn.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/background_workers.hpp"

namespace engine {

class SvgImage;

class ArtPrefetch {
 public:
  /// Starts listing and parsing every ".svg" file under `folder`, and its subfolders, on
  /// `threads` threads.
  explicit ArtPrefetch(const std::string& folder, int threads = 2);
  /// Waits for the parses under way; the others never start.
  ~ArtPrefetch();
  ArtPrefetch(const ArtPrefetch&) = delete;
  ArtPrefetch& operator=(const ArtPrefetch&) = delete;

  /// The parsed picture of `file` (the folder's path joined with the file's), handed over once;
  /// null when the folder did not hold it or it was taken before. Main thread.
  std::unique_ptr<SvgImage> take(const std::string& file);
  /// Pictures not taken yet.
  size_t left() const;
  /// Whether `file` is one of the folder's pictures not taken yet.
  bool has(const std::string& file) const;

 private:
  struct Entry;
  /// Lists the folder's pictures and queues their parsing (on a worker).
  void list(const std::string& folder);
  /// Until then the list is the worker's; from then on the main thread's alone.
  void waitForTheList() const;

  mutable std::mutex listing_;
  mutable std::condition_variable wakeListed_;
  bool listed_ = false;
  using Entries = std::unordered_map<std::string, std::shared_ptr<Entry>>;
  /// Where `file` is listed (waiting for the list first).
  Entries::const_iterator find(const std::string& file) const;
  Entries entries_;
  BackgroundWorkers workers_;  // after the entries: it goes first, while they still exist
};

}  // namespace engine
