/*
 * Answers questions about the device through SDL and the C library, and hands web addresses and
 * movie files to the system's opener. The language is settled in the constructor, from the
 * override or from SDL, and both go through the same code table. The two opening methods first
 * check what they are given, then note the address, and only then look at headless mode, so a
 * headless run refuses and records the same things as a windowed one.
 */
#include "engine/app/platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace engine {
namespace {

struct IsoName {
  const char* iso;
  const char* name;
};

// Compared with codes already in lower case, so entries must be lower case too. Several codes may
// share a name ("he" and "iw"). Chinese is absent because its name depends on the region and is
// decided before this table is searched.
constexpr IsoName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"no", "Norwegian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for a negative char, which bytes
  // above 127 can be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string askSystem() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "Unknown";
  std::string name = "Unknown";
  // Only the most preferred language counts; a known one further down the list does not replace an
  // unknown first one. SDL leaves the country null when it has none.
  if (locales[0].language)
    name = systemLanguageFromIso(locales[0].language, locales[0].country ? locales[0].country : "");
  // The strings belong to the list, so the name has to be worked out before this.
  SDL_free(locales);
  return name;
}

// "file://" and the path with every byte but letters, digits, "-._~" and "/" percent-encoded,
// so a name holding "#", "?", "%" or spaces names the same file to the opener.
std::string fileUrl(const std::string& absolutePath) {
  static const char* kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : absolutePath) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += char(c);
    } else {
      // High half first: a space (0x20) becomes "%20". The byte is unsigned, so 0xC3 indexes the
      // digits at 12 and 3.
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

std::string systemLanguageFromIso(const std::string& code, const std::string& region) {
  // "de-AT" and "de_AT" both give "de"; without a separator the whole code is kept.
  const std::string iso = lower(code.substr(0, code.find_first_of("-_")));
  if (iso == "zh") {
    const std::string r = lower(region);
    // The script tag is enough without a region: "zh-Hant" is traditional.
    const bool traditional = r == "tw" || r == "hk" || r == "mo" || lower(code).find("hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const IsoName& l : kLanguages)
    if (iso == l.iso) return l.name;
  return "Unknown";
}

Platform::Platform(std::string languageOverride)
    : systemLanguage_(languageOverride.empty() ? askSystem() : systemLanguageFromIso(languageOverride)) {}

std::string Platform::appVersion() const { return BT_VERSION; }

std::string Platform::platformName() const {
  const std::string name = SDL_GetPlatform();
  return name == "Mac OS X" ? "macOS" : name;
}

bool Platform::openUrl(const std::string& url) {
  // Lower case, so "HTTPS:" passes too. Text without a colon is taken whole as the scheme and so
  // refused.
  const std::string scheme = lower(url.substr(0, url.find(':')));
  if (scheme != "http" && scheme != "https") {
    log::warning("refused to open '" + url + "': only web addresses are opened");
    return false;
  }
  openedUrls_.push_back(url);
  if (headless_) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warning("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool Platform::playMovie(const Resources& folder, const std::string& name) {
  const std::optional<std::string> path = folder.resolveFile(name);
  if (!path) {
    log::warning("refused to play the movie '" + name + "': no such file inside the game's resources");
    return false;
  }
  const std::string url = fileUrl(*path);
  openedUrls_.push_back(url);
  if (headless_) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warning("could not play " + *path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::chrono::year_month_day Platform::today() const {
  if (today_) return *today_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 1 mean February 2024.
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{unsigned(local.tm_mon + 1)},
                                     std::chrono::day{unsigned(local.tm_mday)}};
}

}  // namespace engine
