#include "engine/storage/prefs.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

Prefs::Prefs(DataFolder& folder, std::string fileName) : folder_(folder), fileName_(std::move(fileName)) { reload(); }

void Prefs::reload() {
  values_.clear();
  auto text = folder_.readText(fileName_);
  if (!text) return;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    log::warning("stored preferences unreadable, starting empty: " + folder_.pathOf(fileName_));
    return;
  }
  for (auto& [key, v] : json.items()) {
    if (v.is_number_integer()) values_[key] = v.get<int>();
    else if (v.is_number()) values_[key] = v.get<float>();
    else if (v.is_string()) values_[key] = v.get<std::string>();
  }
}

bool Prefs::hasKey(const std::string& key) const { return values_.count(key) > 0; }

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
    else if (auto* f = std::get_if<float>(&v)) json[key] = double(*f);
    else json[key] = std::get<std::string>(v);
  }
  if (folder_.path().empty()) return;
  folder_.writeText(fileName_, json.dump(), true);
}

}  // namespace engine
