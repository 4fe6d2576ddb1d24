// App services the game asks of the device: its language, the app version, opening an address,
// quitting and which platform this is. One service per world; tests set the language directly.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/service.hpp"

namespace engine {

class Resources;

class Platform : public Service {
 public:
  /// `languageOverride`: an ISO 639-1 code ("de", "is") that stands in for the system's
  /// preferred language, as `--lang` does; empty: ask the system.
  explicit Platform(std::string languageOverride = {});

  /// The device's language as the engine names it: "German", "Icelandic", "ChineseSimplified",
  /// "Unknown" when the system reports none we know.
  const std::string& systemLanguage() const { return systemLanguage_; }
  void setSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }

  std::string appVersion() const;
  /// "Linux", "Windows", "macOS", "Android", "iOS".
  std::string platformName() const;

  /// Opens the address with the device (browser or store). Only http(s) addresses are passed on;
  /// anything else is refused and logged. Headless, the address is only recorded.
  bool openUrl(const std::string& url);
  /// Plays the movie file `name` of the resource folder full screen with the device's player
  /// (desktop: the system's viewer, given a file address). Only a regular file inside the folder
  /// is handed on, after resolving links; anything else is refused and logged. Headless, the
  /// request is only recorded with the addresses.
  bool playMovie(const Resources& folder, const std::string& name);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  void setHeadless(bool headless) { headless_ = headless; }

  /// Development shortcuts (keys that end a run and the like) work only when the program was
  /// started for development (`--dev`); never by default, so a child cannot hit them.
  bool developmentMode() const { return developmentMode_; }
  void setDevelopmentMode(bool on) { developmentMode_ = on; }

  /// The device's calendar date in its own time zone, or the one a test has set.
  std::chrono::year_month_day today() const;
  /// Stands `date` in for the device's date; none: the device's again.
  void setToday(std::optional<std::chrono::year_month_day> date) { today_ = date; }

  /// Asks the app to end after the current frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::string systemLanguage_;
  std::vector<std::string> openedUrls_;
  bool headless_ = false;
  bool developmentMode_ = false;
  bool quitRequested_ = false;
  std::optional<std::chrono::year_month_day> today_;
};

/// The engine's name of the language with this ISO 639-1 code ("de" → "German"), or "Unknown".
/// A region decides between the two Chinese scripts ("zh", "TW" → "ChineseTraditional").
std::string systemLanguageFromIso(const std::string& code, const std::string& region = {});

}  // namespace engine
