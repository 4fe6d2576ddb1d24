// Two values for an app-review prompt, kept in the stored preferences under "Rating_<id>" as
// text. Nothing in the game asks for a review yet; this is the store one would use.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Prefs;
}

namespace game {

class ReviewState {
 public:
  static constexpr const char* KEY_FORMAT_STRING = "Rating_{0}";

  /// `appVersion` is the running app's version string, compared by ShouldReview.
  ReviewState(engine::Prefs& prefs, std::string appVersion) : prefs_(prefs), appVersion_(std::move(appVersion)) {}

  static std::string IdToKey(const std::string& id);
  /// The stored text for `id`, or nothing when the key is missing.
  std::optional<std::string> Load(const std::string& id) const;
  /// Stores `data` under `id` and flushes the preferences to disk at once.
  void Save(const std::string& id, const std::string& data);

  /// Finished runs counted for the prompt; 0 when missing or not a decimal number.
  int sessions() const;
  void setSessions(int value);
  /// The app version the player last reviewed; "-1" when missing.
  std::string appVersionReviewed() const;
  void setAppVersionReviewed(const std::string& version);

  /// True from the second session on, unless this app version was already reviewed.
  bool ShouldReview() const;

 private:
  engine::Prefs& prefs_;
  std::string appVersion_;
};

}  // namespace game
