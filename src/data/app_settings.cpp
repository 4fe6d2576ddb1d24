/*
 * Turns the JSON text of the address table into a map from id to url and answers lookups from it.
 * Load fetches the text and FromText filters its rows, so Address reads a map that holds only
 * accepted urls. A broken table or a dropped row costs no more than its own entries: looking them
 * up gives "".
 */
#include "data/app_settings.hpp"

#include <nlohmann/json.hpp>

#include "data/safe_address.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace game {

AppSettings AppSettings::Load(const engine::Resources& resources) { return FromText(resources.loadText(PATH)); }

AppSettings AppSettings::FromText(const std::optional<std::string>& text) {
  AppSettings settings;
  if (!text) {
    engine::log::error(std::string("app settings missing: ") + PATH);
    return settings;
  }
  // With exceptions turned off, bad JSON gives a discarded value, which is no array either, so the
  // next check catches both cases.
  const nlohmann::json rows = nlohmann::json::parse(*text, nullptr, false);
  if (!rows.is_array()) {
    engine::log::error(std::string("app settings are not a JSON array: ") + PATH);
    return settings;
  }
  for (const auto& row : rows) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("url") ||
        !row["url"].is_string())
      continue;
    const std::string id = row["id"].get<std::string>();
    const std::string url = row["url"].get<std::string>();
    if (!IsSafeAddress(url)) {
      engine::log::error("app setting " + id + " is not an https address; it is not used");
      continue;
    }
    // emplace leaves an existing entry alone, so the first accepted row wins when an id repeats.
    settings.addresses_.emplace(id, url);
  }
  return settings;
}

std::vector<std::string> AppSettings::IdsAskedByScenes() {
  std::vector<std::string> ids = {AppAddress::PrivacyPolicy, AppAddress::PublisherGooglePlay,
                                  AppAddress::PublisherAppStore};
  for (const char* app : AppAddress::Apps) {
    ids.push_back(std::string(app) + "_android");
    ids.push_back(std::string(app) + "_ios");
  }
  for (const char* book : AppAddress::Books) ids.emplace_back(book);
  return ids;
}

std::string AppSettings::Address(const std::string& id) const {
  const auto found = addresses_.find(id);
  return found == addresses_.end() ? "" : found->second;
}

}  // namespace game
