/*
 * Checks reading and writing in a data folder, the preferences kept in it, resources loaded by
 * name, and random draws. The folder and preference tests plant something at a file name, act
 * through DataFolder or Prefs, then check both the answer and what is left on disk. Prefs reads
 * its file while it is built and writes it in flush, so a file has to be planted before the object
 * exists and flushed before another one can see the change. A LogCapture likewise has to be alive
 * before the constructor whose messages it counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/storage/resources.hpp"
#include "support/named_pipe.hpp"
#include "support/temp_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(DataFolder, WritesReplaceTheFileWithoutLeavingTemporaries) {
  test::TempFolder dir("bt-storage");
  DataFolder folder(dir.path.string());
  ASSERT_TRUE(folder.writeText("user.json", "{\"a\":1}"));
  ASSERT_TRUE(folder.writeText("user.json", "{\"a\":2}", false));
  EXPECT_EQ(folder.readText("user.json").value(), "{\"a\":2}");
  // Only user.json may be left after two writes; a forgotten temporary would make this 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 1);
  EXPECT_TRUE(folder.remove("user.json"));
  EXPECT_FALSE(folder.readText("user.json").has_value());
}

// The two answers must stay apart because a missing file may simply be created, while one that is
// there but unreadable may hold something worth keeping. A link loop and a folder at the name both
// count as unreadable, and both make the name occupied.
TEST(DataFolder, ReadTellsAMissingFileFromOneThatCannotBeRead) {
  test::TempFolder dir("bt-storage");
  DataFolder folder(dir.path.string());
  EXPECT_EQ(folder.read("user.json").status, FileRead::Status::Missing);
  fs::create_symlink("user.json", dir.path / "user.json");  // a loop: there, but never readable
  const FileRead looped = folder.read("user.json");
  EXPECT_EQ(looped.status, FileRead::Status::Failed);
  EXPECT_FALSE(looped.error.empty());
  // The loop leads to no file, yet the name is in use, so occupied must not report it as free.
  EXPECT_TRUE(folder.occupied("user.json"));
  fs::remove(dir.path / "user.json");
  fs::create_directory(dir.path / "user.json");
  EXPECT_EQ(folder.read("user.json").status, FileRead::Status::Failed);
  EXPECT_TRUE(folder.occupied("user.json"));
  EXPECT_FALSE(folder.occupied("other.json"));
}

// A named pipe in place of the profile or the preferences: opening it to read would wait for a
// writer for ever, at start-up. It is a file that cannot be read, and the reason says what it is.
TEST(DataFolder, ANamedPipeIsUnreadableAtOnceAndSaidSo) {
  test::TempFolder dir("bt-storage");
  ASSERT_TRUE(test::makeNamedPipe(dir.path / "user.json"));
  DataFolder folder(dir.path.string());
  // Declared outside the lambda so that the result is still there to check after the helper
  // returns.
  FileRead read;
  EXPECT_TRUE(test::returnsWithoutAWriter(dir.path / "user.json", [&] { read = folder.read("user.json"); }));
  EXPECT_EQ(read.status, FileRead::Status::Failed);
  EXPECT_EQ(read.error, "it is not a regular file");
}

// A link planted where a temporary file could go: writes never reach its target, which keeps
// its text, and the link itself is left for the owner to look at.
TEST(DataFolder, TemporaryFilesNeverFollowALinkOrOpenAFileThatIsThere) {
  for (const char* planted : {"user.json.tmp", ".write-test.tmp"}) {
    SCOPED_TRACE(planted);
    test::TempFolder dir("bt-storage");
    test::TempFolder elsewhere("bt-storage-target");
    const fs::path target = elsewhere.path / "precious.txt";
    std::ofstream(target) << "keep me";
    fs::create_symlink(target, dir.path / planted);
    std::string why;
    // Both prepare and writeText run for each planted name, so a temporary file opened through the
    // link by either of them would change precious.txt.
    ASSERT_TRUE(DataFolder::prepare(dir.path.string(), &why)) << why;
    DataFolder folder(dir.path.string());
    ASSERT_TRUE(folder.writeText("user.json", "{\"sessions\":1}"));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    EXPECT_TRUE(fs::is_symlink(dir.path / planted));
    EXPECT_EQ(folder.readText("user.json").value(), "{\"sessions\":1}");
    // The planted link and user.json, nothing else: the temporary that was really used must be
    // gone as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 2);
  }
}

TEST(DataFolder, PrepareNamesWhyAFolderCannotHoldTheProfile) {
  test::TempFolder dir("bt-storage");
  std::ofstream(dir.path / "file") << "x";
  std::string why;
  EXPECT_TRUE(DataFolder::prepare((dir.path / "new" / "deeper").string(), &why)) << why;
  EXPECT_TRUE(fs::is_directory(dir.path / "new" / "deeper"));
  EXPECT_TRUE(fs::is_empty(dir.path / "new" / "deeper"));  // the write test leaves nothing
  // Four ways to fail: a folder below a regular file, a regular file itself, a system folder that
  // takes no ordinary files, and an empty path.
  for (const std::string& bad :
       {(dir.path / "file" / "data").string(), (dir.path / "file").string(), std::string("/proc"), std::string()}) {
    // Cleared each time, so that the reason given for the previous path cannot pass for this
    // one's.
    why.clear();
    EXPECT_FALSE(DataFolder::prepare(bad, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
  // The folder object itself never throws on a path that cannot be made.
  LogCapture capture;
  DataFolder unusable((dir.path / "file" / "data").string());
  // Counted before the write below, so the one error comes from the constructor.
  EXPECT_EQ(capture.countLevel(LogLevel::Error), 1);
  EXPECT_FALSE(unusable.writeText("user.json", "{}"));
}

// The first Prefs is gone before the second is built, so the values can only come from the file.
TEST(Prefs, SurviveAReloadWithTheirTypes) {
  test::TempFolder dir("bt-storage");
  DataFolder folder(dir.path.string());
  {
    Prefs prefs(folder);
    prefs.setInt("HaveExtraLive", 1);
    prefs.setFloat("MinValue", 1.0f);
    prefs.setString("Direction", "Left");
    prefs.flush();
  }
  Prefs prefs(folder);
  EXPECT_EQ(prefs.getInt("HaveExtraLive"), 1);
  // The fallback of -1 differs from the stored 1, so a lost key would show.
  EXPECT_FLOAT_EQ(prefs.getFloat("MinValue", -1), 1.0f);
  EXPECT_EQ(prefs.getString("Direction"), "Left");
  EXPECT_FALSE(prefs.hasKey("StartVoIndex"));
  EXPECT_EQ(prefs.getInt("StartVoIndex"), 0);
}

// A file that opens but does not parse is given up: one warning, no keys, and the next flush
// replaces it. Compare the test below where the file cannot be opened, which is an error and
// leaves it in place.
TEST(Prefs, UnreadableFileReadsEmptyAndIsRewrittenOnFlush) {
  test::TempFolder dir("bt-storage");
  std::ofstream(dir.path / "prefs.json") << "{not json";
  DataFolder folder(dir.path.string());
  LogCapture capture;
  Prefs prefs(folder);
  EXPECT_EQ(capture.countLevel(LogLevel::Warning), 1);
  EXPECT_FALSE(prefs.hasKey("x"));
  prefs.setInt("x", 3);
  prefs.flush();
  // A new Prefs reads the file again, so this checks the disk and not the values held in memory.
  EXPECT_EQ(Prefs(folder).getInt("x"), 3);
}

// 99999999999 is above the largest 32-bit int, 2147483647, and 1e300 is above the largest float,
// about 3.4e38. Such keys are dropped, not clamped, and do not stop the others from loading.
TEST(Prefs, ValuesThatDoNotFitTheirTypeAreLeftOut) {
  test::TempFolder dir("bt-storage");
  std::ofstream(dir.path / "prefs.json") << R"({"big": 99999999999, "far": 1e300, "ok": 2, "MinValue": 1.5})";
  DataFolder folder(dir.path.string());
  Prefs prefs(folder);
  EXPECT_FALSE(prefs.hasKey("big"));
  EXPECT_FALSE(prefs.hasKey("far"));
  EXPECT_EQ(prefs.getInt("ok"), 2);
  EXPECT_FLOAT_EQ(prefs.getFloat("MinValue"), 1.5f);
}

TEST(Prefs, AFileThatCannotBeOpenedIsNotWrittenOver) {
  test::TempFolder dir("bt-storage");
  fs::create_symlink("prefs.json", dir.path / "prefs.json");  // there, but never readable
  DataFolder folder(dir.path.string());
  LogCapture capture;
  Prefs prefs(folder);
  EXPECT_EQ(capture.countLevel(LogLevel::Error), 1);
  prefs.setInt("HaveExtraLive", 0);
  prefs.flush();
  // Still a link after the flush: a written file in its place would be a regular one.
  EXPECT_TRUE(fs::is_symlink(dir.path / "prefs.json"));
}

TEST(Prefs, ANamedPipeInPlaceOfTheFileIsUnreadableAndLeftAlone) {
  test::TempFolder dir("bt-storage");
  ASSERT_TRUE(test::makeNamedPipe(dir.path / "prefs.json"));
  DataFolder folder(dir.path.string());
  LogCapture capture;
  // A pointer, because the constructor does the reading and so must run inside the lambda, while
  // the object is needed after it.
  std::unique_ptr<Prefs> prefs;
  EXPECT_TRUE(test::returnsWithoutAWriter(dir.path / "prefs.json", [&] { prefs = std::make_unique<Prefs>(folder); }));
  EXPECT_TRUE(capture.contains("not a regular file"));
  prefs->setInt("HaveExtraLive", 0);
  prefs->flush();
  // Asks for the type only; opening the pipe here to look at it could wait for a writer.
  EXPECT_EQ(fs::status(dir.path / "prefs.json").type(), fs::file_type::fifo);
}

TEST(Resources, ReadsByPathWithoutExtensionAndStaysInside) {
  test::TempFolder dir("bt-storage");
  fs::create_directories(dir.path / "config");
  std::ofstream(dir.path / "config" / "bricks.json") << "[]";
  Resources res(dir.path.string());
  // The name is given without .json, which loadText adds: config/bricks finds config/bricks.json.
  EXPECT_EQ(res.loadText("config/bricks").value(), "[]");
  EXPECT_FALSE(res.loadText("config/missing").has_value());
  EXPECT_FALSE(res.loadText("../etc/passwd").has_value());
  EXPECT_FALSE(res.loadText("/etc/passwd").has_value());
}

TEST(Random, DrawsStayInTheirRanges) {
  // A fixed seed makes every run draw the same numbers, so a failure can be repeated.
  Random r(42);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    // Both ends can be drawn here, 0 and 3, while range(0, 3) below stops at 2. In 2000 draws from
    // four values each end is all but certain to turn up, which the two flags check after the
    // loop.
    const int inclusive = r.rangeInclusive(0, 3);
    ASSERT_GE(inclusive, 0);
    ASSERT_LE(inclusive, 3);
    sawMin |= inclusive == 0;
    sawMax |= inclusive == 3;
    const int exclusive = r.range(0, 3);
    ASSERT_LT(exclusive, 3);
    const float f = r.range(-2.0f, 2.0f);
    ASSERT_LE(std::abs(f), 2.0f);
    ASSERT_LE(r.insideUnitCircle().length(), 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(r.range(5, 5), 5);  // empty range: the bottom
  EXPECT_EQ(r.range(0, 0), 0);
}

}  // namespace
