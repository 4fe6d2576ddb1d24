// The addresses the game opens with the device: the store pages of the publisher's other apps,
// the publisher's store listing, the book pages and the privacy policy. They are app data in
// "config/app_settings" (an array of {"id", "url"} rows), read by the scene builders.
//
// Only https addresses are kept: a row with any other scheme, spaces or no host is dropped with
// an error logged, so content can never make the game hand the device a script or file address.
#pragma once

#include <optional>
#include <vector>
#include <string>
#include <unordered_map>

namespace engine {
class Resources;
}

namespace game {

/// The ids of the addresses the scenes open; the data checker requires each of them.
namespace AppAddress {
inline constexpr const char* PrivacyPolicy = "privacy_policy";
inline constexpr const char* PublisherGooglePlay = "publisher_google_play";
inline constexpr const char* PublisherAppStore = "publisher_app_store";
/// The more-apps page's apps, each with a store page per platform: id + "_android" / "_ios".
inline constexpr const char* Apps[] = {"app_balloon_race", "app_rocket_garden", "app_kite_day"};
inline constexpr const char* Books[] = {"book_tower_tales", "book_mud_party"};
}  // namespace AppAddress

class AppSettings {
 public:
  static constexpr const char* PATH = "config/app_settings";

  /// Reads the table from the resources; missing or broken: empty (error logged).
  static AppSettings Load(const engine::Resources& resources);
  static AppSettings FromText(const std::optional<std::string>& text);

  /// Every id the scenes ask for, the app ids once per platform.
  static std::vector<std::string> IdsAskedByScenes();

  /// The address stored under `id`; "" when there is none.
  std::string Address(const std::string& id) const;

 private:
  std::unordered_map<std::string, std::string> addresses_;
};

}  // namespace game
