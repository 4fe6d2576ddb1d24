// The engine log: plain lines, warnings and errors. Lines go to stderr (or a log file) and to
// any open LogCapture, which is how tests read what the game said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

/// Sends lines to this file as well as stderr; an empty path closes it.
void setFile(const std::string& path);
/// Silences stderr (tests and benchmarks); captures and the log file still get every line.
void setQuiet(bool quiet);
}  // namespace log

/// Records every line logged while it exists. Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  int count(std::string_view text) const;
  int countLevel(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  friend void writeLog(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace engine
