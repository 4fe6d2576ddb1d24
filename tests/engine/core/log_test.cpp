// What the log prints where: a player sees warnings and errors, plain lines only when asked for;
// the log file gets every line and tells when it lost one.
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Whatever the log prints on stderr while it exists.
struct StderrCapture {
  std::ostringstream text;
  std::streambuf* old = std::cerr.rdbuf(text.rdbuf());
  ~StderrCapture() { std::cerr.rdbuf(old); }
};

void logOneOfEach() {
  log::info("plain line");
  log::warning("a warning");
  log::error("an error");
}

TEST(Log, PlainLinesReachStderrOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose);
    log::setVerbose(verbose);
    StderrCapture err;
    logOneOfEach();
    EXPECT_EQ(err.text.str().find("plain line") != std::string::npos, verbose);
    EXPECT_NE(err.text.str().find("warning: a warning\n"), std::string::npos);
    EXPECT_NE(err.text.str().find("error: an error\n"), std::string::npos);
  }
  log::setVerbose(false);
}

TEST(Log, TheLogFileGetsEveryLineAndTellsWhenOneIsLost) {
  test::TempFolder dir("bt-log");
  const std::string path = (dir.path / "game.log").string();
  ASSERT_TRUE(log::setFile(path));
  {
    StderrCapture err;
    logOneOfEach();
  }
  EXPECT_TRUE(log::fileWritten());
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "plain line\nwarning: a warning\nerror: an error\n");

  ASSERT_TRUE(log::setFile("/dev/full"));
  {
    StderrCapture err;
    log::warning("lost");
  }
  EXPECT_FALSE(log::fileWritten());
  {
    StderrCapture err;
    EXPECT_FALSE(log::setFile((dir.path / "missing" / "game.log").string()));
    EXPECT_NE(err.text.str().find("cannot open log file"), std::string::npos);
  }
  EXPECT_TRUE(log::setFile(""));
  EXPECT_TRUE(log::fileWritten());
}

}  // namespace
}  // namespace engine
