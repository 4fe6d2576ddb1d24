// The engine log: plain lines, warnings and errors. Warnings and errors go to stderr, plain lines
// only when asked for (`setVerbose`); a log file and any open LogCapture, which is how tests
// read what the game said, get every line.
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

/// Appends every line to this file as well; an empty path closes it. False (and an error
/// logged) when the file cannot be opened.
bool setFile(const std::string& path);
/// False once a line could not be written to the log file (a full device): the file misses
/// lines from there on.
bool fileWritten();
/// Plain lines go to stderr too (off by default: a player sees warnings and errors only).
void setVerbose(bool verbose);
bool verbose();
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
