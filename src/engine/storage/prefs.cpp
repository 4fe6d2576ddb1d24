/*
 * Keeps preferences in memory as a map of typed values, filled from a JSON object when constructed
 * and written back whole by flush. The setters and deletes change just the map, so a change that
 * is not flushed is lost with the object or at the next reload. A failed read sets holdFlush_,
 * which turns flush into a no-op until a reload gets past it.
 */
#include "engine/storage/prefs.hpp"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

Prefs::Prefs(DataFolder& folder, std::string fileName) : folder_(folder), fileName_(std::move(fileName)) { reload(); }

// Clears the values and the hold before reading, so each early return below leaves an empty map
// rather than a mix of old and new values.
void Prefs::reload() {
  values_.clear();
  holdFlush_ = false;
  const FileRead file = folder_.read(fileName_);
  if (file.status == FileRead::Status::Failed) {
    // There but unreadable (permissions, an I/O error): it may hold a won extra life, so it is
    // not written over this launch.
    log::error("stored preferences " + folder_.pathOf(fileName_) + " cannot be read (" + file.error +
               "); they are left untouched and not saved until the next start");
    holdFlush_ = true;
    return;
  }
  if (file.status == FileRead::Status::Missing) return;
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so takes the
  // same path as a file holding, say, an array.
  auto json = nlohmann::json::parse(file.text, nullptr, false);
  if (!json.is_object()) {
    log::warning("stored preferences unreadable, starting empty: " + folder_.pathOf(fileName_));
    return;
  }
  // Values that do not fit their type (a damaged file) are left out rather than wrapped.
  for (auto& [key, v] : json.items()) {
    if (v.is_number_integer()) {
      // Unsigned numbers are compared as uint64_t: 18446744073709551615 read as int64_t would
      // become -1 and seem to fit.
      const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT_MAX)
                                               : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
      if (fits) values_[key] = int(v.get<int64_t>());
    } else if (v.is_number()) {
      // The range is checked before the cast, as converting a double beyond the range of float is
      // undefined; 1e300 is dropped.
      if (std::fabs(v.get<double>()) <= double(FLT_MAX)) values_[key] = float(v.get<double>());
    } else if (v.is_string()) {
      values_[key] = v.get<std::string>();
    }
  }
}

bool Prefs::hasKey(const std::string& key) const { return values_.count(key) > 0; }

// The getters do not convert between types: a key stored as a float gives the fallback here, just
// as an absent key does.
int Prefs::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void Prefs::setInt(const std::string& key, int value) { values_[key] = value; }
void Prefs::setFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::setString(const std::string& key, const std::string& value) { values_[key] = value; }
void Prefs::deleteKey(const std::string& key) { values_.erase(key); }
void Prefs::deleteAll() { values_.clear(); }

void Prefs::flush() {
  // The JSON writer keeps a fraction on floats (1.0), so they read back as floats.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) json[key] = *i;
    else if (auto* f = std::get_if<float>(&v))
      json[key] = double(*f);
    else
      json[key] = std::get<std::string>(v);
  }
  // Without a folder, or after a failed read, the values stay in memory only.
  if (folder_.path().empty() || holdFlush_) return;
  folder_.writeText(fileName_, json.dump(), true);
}

}  // namespace engine
