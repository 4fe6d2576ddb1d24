/*
 * Keeps pictures of runs as pairs of files, a PNG and a small JSON of facts, joined by the number
 * in their names. Keep only queues a job; on the album's one thread Write encodes the picture,
 * picks the next number, stores both files and deletes the pages that no longer rank. The reading
 * methods keep no list in memory but go to the folder each time. A picture just given therefore
 * appears in Pages only once its job has run: call WaitForWrites first where that matters.
 */
#include "data/tower_album.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/background_workers.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kPrefix = "tower-";
constexpr const char* kPictureExtension = ".png";
constexpr const char* kFactsExtension = ".json";

std::string fileName(long number, const char* extension) {
  char name[48];
  // Six digits is a least width, not a limit: 12 gives "tower-000012.png" and 1234567 gives
  // "tower-1234567.png". NumberOf accepts both.
  std::snprintf(name, sizeof name, "%s%06ld%s", kPrefix, number, extension);
  return name;
}

bool readWhole(const json& object, const char* name, int& field, std::string& why) {
  const auto it = object.find(name);
  // A missing member is an error here, unlike in the profile, so a page never shows a made-up
  // height of 0.
  if (it == object.end() || !(it->is_number_integer() || it->is_number_unsigned())) {
    why = std::string("'") + name + "' is missing or not a whole number";
    return false;
  }
  const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t(INT32_MAX)
                                             : it->get<int64_t>() >= 0 && it->get<int64_t>() <= INT32_MAX;
  if (!fits) {
    why = std::string("'") + name + "' is not from 0 to " + std::to_string(INT32_MAX);
    return false;
  }
  field = int(it->get<int64_t>());
  return true;
}

// A date as the album writes it: digits, dashes, colons and spaces, short.
bool plainDate(const std::string& date) {
  // Only the characters and the length are checked, not the calendar: "2027-01-03 11:45" has 16
  // and passes, but so would "99:99". The cast matters because isdigit is undefined for negative
  // char values.
  return !date.empty() && date.size() <= 24 && std::all_of(date.begin(), date.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == ' ';
  });
}

}  // namespace

std::string AlbumPage::pictureFile() const { return fileName(number, kPictureExtension); }
std::string AlbumPage::factsFile() const { return fileName(number, kFactsExtension); }

TowerAlbum::TowerAlbum(const std::string& dataFolder) {
  // Both pointers stay null without a data folder. Each method that uses them has to allow for
  // that.
  if (dataFolder.empty()) return;
  // A folder of its own, so the album's files never meet the profile's.
  folder_ = std::make_unique<engine::DataFolder>((std::filesystem::path(dataFolder) / kFolder).string());
  writer_ = std::make_unique<engine::BackgroundWorkers>(1);  // one thread: pages numbered in turn
}

// Queued jobs hold `this`, so they must finish before any member is destroyed.
TowerAlbum::~TowerAlbum() { WaitForWrites(); }

std::string TowerAlbum::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The _r form fills our own struct instead of a static one shared between threads.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::optional<long> TowerAlbum::NumberOf(const std::string& name, const std::string& extension) {
  const std::string prefix = kPrefix;
  // Asking for more than prefix and extension together leaves at least one character between them,
  // and keeps the subtraction below from wrapping round.
  if (name.size() <= prefix.size() + extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
    return std::nullopt;
  // "tower-000012.json" has 17 characters; less 6 for the prefix and 5 for the extension, the 6 in
  // "000012" remain, which read as 12.
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
  // stol throws on a number too large for it; twelve digits stay well inside a 64-bit long.
  if (digits.empty() || digits.size() > 12 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return std::stol(digits);
}

std::string TowerAlbum::FactsJson(const AlbumPage& page) {
  json facts = json::object();
  facts["date"] = page.date;
  facts["height"] = page.height;
  facts["bricks"] = page.bricks;
  return facts.dump();
}

std::optional<AlbumPage> TowerAlbum::FromFacts(long number, const std::string& text, std::string* whyNot) {
  std::string why;
  AlbumPage page;
  page.number = number;
  const json facts = json::parse(text, nullptr, false);
  if (facts.is_discarded() || !facts.is_object()) {
    why = "it is not a JSON object";
  } else if (const auto date = facts.find("date");
             date == facts.end() || !date->is_string() || !plainDate(date->get<std::string>())) {
    why = "'date' is missing or not a date";
  } else {
    // `date` comes from the condition above and is still in scope; here it is known to be a string
    // of plain date characters.
    page.date = date->get<std::string>();
    if (readWhole(facts, "height", page.height, why) && readWhole(facts, "bricks", page.bricks, why)) return page;
  }
  if (whyNot) *whyNot = why;
  return std::nullopt;
}

std::vector<AlbumPage> TowerAlbum::Best(std::vector<AlbumPage> pages, size_t keep) {
  std::sort(pages.begin(), pages.end(), [](const AlbumPage& a, const AlbumPage& b) {
    // Heights 23 (number 5), 30 (number 2) and 23 (number 9) come out as numbers 2, 9, 5.
    return a.height != b.height ? a.height > b.height : a.number > b.number;
  });
  if (pages.size() > keep) pages.resize(keep);
  return pages;
}

// Write passes false for `warn`, so a damaged page is reported when the album is listed and not
// again after each run.
std::vector<AlbumPage> TowerAlbum::Read(bool warn) const {
  std::vector<AlbumPage> pages;
  if (!folder_) return pages;
  for (const std::string& name : folder_->fileNames()) {
    // Pages are found by their facts alone, so each pair is met once and a picture without facts
    // is never listed.
    const std::optional<long> number = NumberOf(name, kFactsExtension);
    if (!number) continue;
    const auto passOver = [&](const std::string& why) {
      if (warn) engine::log::warning("album: passing over " + folder_->pathOf(name) + ": " + why);
    };
    const std::optional<std::string> text = folder_->readText(name);
    if (!text) {
      passOver("it cannot be read");
      continue;
    }
    std::string why;
    std::optional<AlbumPage> page = FromFacts(*number, *text, &why);
    if (!page) {
      passOver(why);
      continue;
    }
    // The picture's name is built from the number, not from the facts file's name: "tower-12.json"
    // would look for "tower-000012.png".
    const std::optional<std::string> picture = folder_->readText(page->pictureFile());
    if (!picture) {
      passOver("its picture " + page->pictureFile() + " is missing");
      continue;
    }
    if (!engine::looksLikePng(*picture)) {
      passOver("its picture " + page->pictureFile() + " is not a PNG");
      continue;
    }
    pages.push_back(*page);
  }
  return pages;
}

// The cut to kKept is needed here too: between the writing of a new page and the clearing out, the
// folder can hold one more.
std::vector<AlbumPage> TowerAlbum::Pages() const { return Best(Read(true), kKept); }

std::optional<std::string> TowerAlbum::PictureBytes(const AlbumPage& page) const {
  std::optional<std::string> bytes = folder_ ? folder_->readText(page.pictureFile()) : std::nullopt;
  if (!bytes) engine::log::warning("album: the picture " + page.pictureFile() + " cannot be read");
  return bytes;
}

std::optional<engine::Picture> TowerAlbum::LoadPicture(const AlbumPage& page) const {
  const std::optional<std::string> bytes = PictureBytes(page);
  // Without a folder there are no bytes, so this return also keeps the warning below from using a
  // null `folder_`.
  if (!bytes) return std::nullopt;
  std::optional<engine::Picture> picture = engine::decodePng(*bytes);
  if (!picture) engine::log::warning("album: the picture " + folder_->pathOf(page.pictureFile()) + " is damaged");
  return picture;
}

std::string TowerAlbum::CopyName(const AlbumPage& page, int attempt) {
  std::string digits;
  // Taking nothing but digits keeps separators out of the file name; "2027-01-03 11:45" becomes
  // 202701031145, and seconds, if there were any, would be cut off.
  for (char c : page.date)
    if (std::isdigit(static_cast<unsigned char>(c)) && digits.size() < 12) digits += c;
  std::string name = "brick-tower-" + (digits.empty() ? std::string("picture") : digits) + "-height-" +
                     std::to_string(std::max(page.height, 0));
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + kPictureExtension;
}

std::string TowerAlbum::SaveCopy(const AlbumPage& page, const std::string& folder) const {
  if (folder.empty()) {
    engine::log::error("album: there is no pictures folder to save in");
    return {};
  }
  const std::optional<std::string> bytes = PictureBytes(page);
  if (!bytes || !engine::looksLikePng(*bytes)) return {};
  engine::DataFolder pictures(folder);
  constexpr int kAttempts = 100;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const std::string name = CopyName(page, attempt);
    // Only a taken name leads to another attempt, and `continue` here belongs to the for loop.
    // After a failed write the search ends, with no path returned.
    switch (pictures.writeNew(name, *bytes)) {
      case engine::NewFile::Written: return pictures.pathOf(name);
      case engine::NewFile::Taken: continue;
      case engine::NewFile::Failed: return {};
    }
  }
  engine::log::error("album: every name for the picture is taken in " + folder);
  return {};
}

// The default date is worked out at the call, so it tells when the picture was handed over, not
// when the thread got round to it.
void TowerAlbum::Keep(engine::Picture picture, int height, int bricks, std::string date) {
  if (!folder_ || !writer_ || picture.empty()) return;
  // The picture is copied into the job: the caller's frame goes on at once.
  writer_->run([this, picture = std::move(picture), height, bricks, date = std::move(date)] {
    Write(picture, height, bricks, date);
  });
}

void TowerAlbum::WaitForWrites() {
  if (writer_) writer_->waitUntilIdle();
}

void TowerAlbum::Write(const engine::Picture& picture, int height, int bricks, const std::string& date) {
  const std::string png = engine::encodePng(picture);
  if (png.empty()) return;
  // Both extensions count, so a leftover picture without facts is not overwritten: with 12.json
  // and 14.png there, the new page is 15. An empty folder starts at 1. Jobs run one at a time, so
  // no two can pick the same number.
  long last = 0;
  for (const std::string& name : folder_->fileNames())
    for (const char* extension : {kPictureExtension, kFactsExtension})
      if (const std::optional<long> n = NumberOf(name, extension)) last = std::max(last, *n);
  // Negative values are raised to 0 because readWhole would refuse them, and the page would be
  // passed over for good.
  AlbumPage page{last + 1, date, std::max(height, 0), std::max(bricks, 0)};
  // The picture first: facts without their picture would be a page passed over.
  if (!folder_->writeText(page.pictureFile(), png) || !folder_->writeText(page.factsFile(), FactsJson(page))) {
    // If the facts could not be written, the picture would stay behind as a file no page leads to.
    folder_->remove(page.pictureFile());
    return;
  }
  // The folder is read again with the new page in it, so a run lower than all the kept ones is
  // written and then removed at once. Damaged pages are not in this list: they take no place among
  // the best and are not deleted.
  std::vector<AlbumPage> all = Read(false);
  const std::vector<AlbumPage> best = Best(all, kKept);
  for (const AlbumPage& p : all) {
    const bool kept = std::any_of(best.begin(), best.end(), [&](const AlbumPage& b) { return b.number == p.number; });
    if (kept) continue;
    // The facts first: a picture left without them is never shown.
    folder_->remove(p.factsFile());
    folder_->remove(p.pictureFile());
  }
}

}  // namespace game
