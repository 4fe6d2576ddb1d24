/*
 * Reads and writes prompt values as text in the stored preferences, with every access going
 * through Load or Save so that the key is built in one place. The setters flush at once, and the
 * getters turn a missing value into a default that ShouldReview can compare directly.
 */
#include "data/review_state.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"

namespace game {

namespace {
// The search resumes after the inserted text, so a `to` that contains `from` is not expanded
// again. `from` must not be empty, or the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string ReviewState::IdToKey(const std::string& id) {
  std::string key = KEY_FORMAT_STRING;
  replaceAll(key, "{0}", id);
  return key;
}

std::optional<std::string> ReviewState::Load(const std::string& id) const {
  const std::string key = IdToKey(id);
  if (!prefs_.hasKey(key)) return std::nullopt;
  std::string message = "[StorageService::Load] Loading data for key = {0}";
  replaceAll(message, "{0}", key);
  engine::log::info(message);
  return prefs_.getString(key);
}

void ReviewState::Save(const std::string& id, const std::string& data) {
  const std::string key = IdToKey(id);
  std::string message = "[StorageService::Save] Saving data with key = {0}";
  replaceAll(message, "{0}", key);
  engine::log::info(message);
  prefs_.setString(key, data);
  prefs_.flush();
}

int ReviewState::sessions() const {
  const auto text = Load("sessions");
  if (!text) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text has to be a number: "12abc" stops early and gives 0, as do empty and
  // overflowing text.
  if (error != std::errc() || end != text->data() + text->size()) return 0;
  return value;
}

void ReviewState::setSessions(int value) { Save("sessions", std::to_string(value)); }

std::string ReviewState::appVersionReviewed() const { return Load("appVersionReviewed").value_or("-1"); }

void ReviewState::setAppVersionReviewed(const std::string& version) { Save("appVersionReviewed", version); }

bool ReviewState::ShouldReview() const {
  if (sessions() < 2) return false;
  return appVersionReviewed() != appVersion_;
}

}  // namespace game
