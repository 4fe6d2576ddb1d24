/*
 * Sends each log line to up to three places: stderr, the log file and the open captures. The level
 * functions in `log` go through writeLog, which takes the lock and reads one shared state for the
 * switches, the file and the capture list. The quiet and verbose switches affect stderr alone. A
 * capture adds itself to the list when built and leaves it when destroyed, holding its own copies
 * of the lines in between.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::vector<LogCapture*> captures;
  std::unique_ptr<std::ofstream> file;
  bool quiet = false;
  bool verbose = false;
  bool fileFailed = false;
  std::mutex lines;  // background work (file writes) logs too: one line at a time
};
// Built on first use, so logging works even from another file's static initialisers.
LogState& state() {
  static LogState s;
  return s;
}
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void writeLog(LogLevel level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.lines);
  if (!s.quiet && (s.verbose || level != LogLevel::Info)) std::cerr << prefix(level) << text << '\n';
  if (s.file) {
    *s.file << prefix(level) << text << '\n' << std::flush;
    // Flushing each line brings a write error out here. The flag then stays set until setFile is
    // called again.
    if (!*s.file) s.fileFailed = true;
  }
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

namespace log {
void info(std::string_view text) { writeLog(LogLevel::Info, text); }
void warning(std::string_view text) { writeLog(LogLevel::Warning, text); }
void error(std::string_view text) { writeLog(LogLevel::Error, text); }
bool setFile(const std::string& path) {
  auto& s = state();
  s.file.reset();
  s.fileFailed = false;
  if (path.empty()) return true;
  s.file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*s.file) {
    s.file.reset();
    // Logged after the reset, so this line goes to stderr and the captures and not to the stream
    // that failed.
    error("cannot open log file " + path);
    return false;
  }
  return true;
}
bool fileWritten() {
  auto& s = state();
  if (s.file && !s.file->flush()) s.fileFailed = true;
  return !s.fileFailed;
}
void setVerbose(bool verbose) { state().verbose = verbose; }
bool verbose() { return state().verbose; }
void setQuiet(bool quiet) { state().quiet = quiet; }
}  // namespace log

LogCapture::LogCapture() { state().captures.push_back(this); }
LogCapture::~LogCapture() {
  auto& c = state().captures;
  // Removes by address, so captures may end in a different order than they began.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }
int LogCapture::count(std::string_view text) const {
  // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
  // matches each line.
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}
int LogCapture::countLevel(LogLevel level) const {
  return int(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
