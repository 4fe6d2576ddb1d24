/*
 * Checks the script language from text to played events and back. Text goes through parseScript
 * into actions sorted by time, or into one error message; ScriptPlayer then feeds the due actions
 * to a small target that stores or counts them. The recording tests run the other way first:
 * events or frame lengths become lines, and the lines must parse and play as what was recorded.
 * Times and values are mostly compared exactly, because a recording that is only nearly right
 * would play in another frame.
 */
#include "engine/app/script.hpp"

#include "engine/app/input_recorder.hpp"
#include "engine/app/script_player.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.hpp"

namespace engine {
namespace {

TEST(Script, ParsesEveryActionAndSortsByTime) {
  ScriptError error;
  // The drag at 3.0 stands before the tap at 2.0, so finding the tap at index 0 shows that the
  // actions were sorted and not kept in file order.
  const auto script = parseScript(
      "# a comment\n"
      "3.0 drag 10 20 30 40 0.5\n"
      "\n"
      "2.0 tap 360 640\n"
      "4 key escape\n"
      "4.5 press PlayButton\n"
      "5 screenshot out.png\n"
      "9 quit\n",
      &error);
  ASSERT_TRUE(script) << error.message;
  ASSERT_EQ(script->actions.size(), 6u);
  const auto& tap = script->actions[0];
  EXPECT_EQ(tap.kind, ScriptAction::Kind::Tap);
  EXPECT_FLOAT_EQ(tap.from.x, 360);
  EXPECT_EQ(tap.line, 4);
  const auto& drag = script->actions[1];
  EXPECT_EQ(drag.kind, ScriptAction::Kind::Drag);
  EXPECT_FLOAT_EQ(drag.to.y, 40);
  EXPECT_FLOAT_EQ(drag.duration, 0.5f);
  EXPECT_EQ(script->actions[2].text, "escape");
  EXPECT_EQ(script->actions[3].text, "PlayButton");
  EXPECT_EQ(script->actions[5].kind, ScriptAction::Kind::Quit);
}

TEST(Script, BadLinesNameTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"soon tap 1 2", "line 1: 'soon' is not a time in seconds"},
      {"1.0", "line 1: an action must follow the time"},
      {"\n1.0 jump 1 2", "line 2: unknown action 'jump'"},
      {"1.0 tap 1", "line 1: 'tap' needs X Y"},
      {"1.0 tap 1 two", "line 1: 'two' is not a number"},
      {"1.0 quit now", "line 1: 'quit' needs nothing after it"},
      {"1.0 drag 0 0 1 1 -2", "line 1: a drag cannot last a negative time"},
      {"-1 tap 1 2", "line 1: '-1' is not a time in seconds"},
      // A time that is not finite would hold back every later line, quit included.
      {"nan tap 10 10\n9 quit", "line 1: 'nan' is not a time in seconds"},
      {"1 tap 1 2\ninf quit", "line 2: 'inf' is not a time in seconds"},
      {"-inf quit", "line 1: '-inf' is not a time in seconds"},
      {"1.0 tap nan 2", "line 1: 'nan' is not a number"},
      {"1.0 drag 0 0 1 1 inf", "line 1: 'inf' is not a number"},
      {"1 down 1 2 10", "line 1: '10' is not a finger number (0 to 9)"},
      {"1 tap 1 2 0", "line 1: 'tap' needs X Y"},
      {"1 keydown hyper", "line 1: no key named 'hyper'"},
      {"1 resize 0 600", "line 1: a window is 1 to 16384 pixels wide and high"},
      {"1 focus 2", "line 1: 'focus' takes 0 or 1"},
      {"1 key foo", "line 1: no key named 'foo'"},
      // A frame of no length would never reach the next line, a tiny one would take hours of
      // the machine's time for a second of play.
      {"1 frame 0", "line 1: a frame lasts 0.0001 to 60 seconds, not 0"},
      {"1 frame -0.01", "line 1: a frame lasts 0.0001 to 60 seconds, not -0.01"},
      {"0 frame 1e-30", "line 1: a frame lasts 0.0001 to 60 seconds, not 1e-30"},
      {"0 frame 1e-7", "line 1: a frame lasts 0.0001 to 60 seconds, not 1e-7"},
      {"0 frame 61", "line 1: a frame lasts 0.0001 to 60 seconds, not 61"},
      {"1 frame", "line 1: 'frame' needs SECONDS"},
      {"1 pad", "line 1: 'pad' needs BUTTON [PAD]"},
      {"1 pad z", "line 1: no controller button named 'z'"},
      {"1 paddown a 8", "line 1: '8' is not a controller number (0 to 7)"},
      {"1 stick -0.8", "line 1: 'stick' needs X Y [PAD]"},
      {"1 stick 1.5 0", "line 1: a stick leans -1 to 1 each way"},
      {"1 unplug one", "line 1: 'one' is not a controller number (0 to 7)"},
  };
  for (const Case& c : cases) {
    ScriptError error;
    // One bad line refuses the whole script, even when a good line stands before it, as in the
    // case whose second line is 'inf quit'.
    EXPECT_FALSE(parseScript(c.text, &error)) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

TEST(Script, FramesOfTheShortestAndLongestLengthAreKept) {
  ScriptError error;
  // Both limits are themselves allowed. 0.0001 has no exact binary form, so comparing a limit and
  // a parsed number at different precisions could refuse the very value the message names.
  const auto script = parseScript("0 frame 0.0001\n1 frame 60\n", &error);
  ASSERT_TRUE(script) << error.message;
  EXPECT_FLOAT_EQ(script->actions[0].duration, kShortestFrameSeconds);
  EXPECT_FLOAT_EQ(script->actions[1].duration, kLongestFrameSeconds);
}

// Only a regular file of a sane size is read: a folder would read as an empty script, a device
// like /dev/zero until memory runs out, a pipe would wait for a writer.
TEST(ScriptFile, OnlyARegularFileOfASaneSizeIsRead) {
  test::TempFolder dir("bt-script");
  // The unnamed stream is destroyed at the end of this statement, which writes the text out before
  // the file is read.
  std::ofstream(dir.path / "play.txt") << "1 quit\n";
  std::string why;
  EXPECT_EQ(readScriptFile((dir.path / "play.txt").string(), &why).value_or("<none>"), "1 quit\n") << why;

  std::ofstream(dir.path / "huge.txt").close();
  // One byte over the limit is the smallest size that must be refused. The cast makes the sum in
  // uintmax_t, the type resize_file takes.
  std::filesystem::resize_file(dir.path / "huge.txt", uintmax_t(kLargestScriptBytes) + 1);  // sparse
  // Nothing ever opens the writing end, so a plain blocking open for reading would hang the test
  // here instead of failing it.
  ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  const std::pair<std::string, std::string> refused[] = {
      {dir.path.string(), "it is a folder"},
      {"/dev/zero", "it is not a regular file"},
      {(dir.path / "pipe").string(), "it is not a regular file"},
      {(dir.path / "missing.txt").string(), "there is no such file"},
      {(dir.path / "huge.txt").string(), "it is larger than 64 MB"},
  };
  for (const auto& [path, reason] : refused) {
    // Emptied each time, so a reason left by the previous path cannot pass for this one's.
    why.clear();
    EXPECT_FALSE(readScriptFile(path, &why)) << path;
    EXPECT_EQ(why, reason) << path;
  }
}

TEST(Script, LinesOfOnlyWhitespaceAreBlank) {
  for (const char* blank : {"\v", "\f", " \v\f\t\r ", "\v# note"}) {
    ScriptError error;
    const auto script = parseScript(std::string(blank) + "\n2 quit\n", &error);
    ASSERT_TRUE(script) << error.message;
    ASSERT_EQ(script->actions.size(), 1u);
    EXPECT_EQ(script->actions[0].line, 2);
  }
}

// A recording plays back as the same input at the same time, for every kind of event: the line
// read and played gives the event that writes the same line again.
TEST(Script, RecordedLinesPlayBackAsTheSameEvents) {
  // Keeps the events it is fed; the other calls are stubs, since the recorded lines name no object
  // and take no screenshot.
  struct Fed : ScriptTarget {
    std::vector<InputEvent> events;
    void feed(const InputEvent& e) override { events.push_back(e); }
    std::optional<Vec2> locate(const std::string&) override { return std::nullopt; }
    bool screenshot(const std::string&) override { return false; }
    void quit() override {}
  };
  // Some times are chosen to be awkward. Near 4000 neighbouring floats are about 0.00024 apart,
  // and near 0.033 far closer, so a line with too few decimals would read back as another float.
  const std::pair<double, InputEvent> cases[] = {
      {0, mouseDown({360.25f, 1000.5f})},
      {1.0 / 60, fingerMove(3, {12.125f, 7})},
      {2.0 / 60 + 1e-7, fingerUp(0, {719.9f, 0.1f})},
      {4000.123456789, KeyDown{Key::Escape}},
      {4.5, KeyUp{Key::Z}},
      {5, KeyDown{Key::Num7}},
      {6, WindowResized{1920, 1080}},
      {7, FocusChanged{false}},
      {8, PadButtonDown{PadButton::A, 0}},
      {8.5, PadButtonUp{PadButton::DpadLeft, 3}},
      {9, PadAdded{1}},
      {9.5, PadRemoved{0}},
  };
  for (const auto& [time, event] : cases) {
    const std::string line = scriptLine(time, event);
    ScriptError error;
    auto script = parseScript(line, &error);
    ASSERT_TRUE(script) << line << ": " << error.message;
    ASSERT_EQ(script->actions.size(), 1u) << line;
    EXPECT_EQ(script->actions[0].time, float(time)) << line;  // due in the very frame it was fed
    Fed fed;
    ScriptPlayer(std::move(*script)).advance(float(time), fed);
    // A single event also shows that a recorded press brings no release of its own; the release
    // has its own line.
    ASSERT_EQ(fed.events.size(), 1u) << line;
    // Comparing the written lines covers every kind of event with one check, without needing an
    // equality for each event type.
    EXPECT_EQ(scriptLine(time, fed.events[0]), line);
  }
  EXPECT_EQ(scriptLine(1, KeyDown{Key::Unknown}), "");
  // Each name must lead back to the value it came from, so two keys that shared a name would fail
  // here. Values added before Count are covered without a change to the test.
  for (int k = 1; k < int(Key::Count); ++k) EXPECT_EQ(keyNamed(keyName(Key(k))), Key(k)) << k;
  for (int b = 0; b < int(PadButton::Count); ++b) EXPECT_EQ(padButtonNamed(padButtonName(PadButton(b))), PadButton(b)) << b;
}

// A stick comes one axis at a time; its line names both, as the stick stood after each.
TEST(Script, ARecordedStickPlaysBackAsTheSameLean) {
  test::TempFolder dir("bt-stick");
  const std::string path = (dir.path / "pad.txt").string();
  {
    // The inner scope ends the recorder before the file is opened for reading.
    InputRecorder recorder(path, 1);
    recorder.record(1, PadAxisMoved{PadAxis::LeftX, -0.8f, 0});
    recorder.record(1, PadAxisMoved{PadAxis::LeftY, 0.25f, 0});
    recorder.record(2, PadAxisMoved{PadAxis::RightX, 1, 0});  // no line: the game reads no other
    // The expected line for controller 2 has 0 for Y, not the 0.25 of controller 0: the lean is
    // remembered per controller.
    recorder.record(3, PadAxisMoved{PadAxis::LeftX, 0.5f, 2});
  }
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The three lines must follow each other directly, so a line for the right stick, recorded
  // between them, would break the match. Controller 0 is left off the line, while controller 2 is
  // written at its end.
  EXPECT_NE(text.find("\n1 stick -0.8 0\n1 stick -0.8 0.25\n3 stick 0.5 0 2\n"), std::string::npos) << text;

  ScriptError error;
  auto script = parseScript(text, &error);
  ASSERT_TRUE(script) << error.message;
  struct Fed : ScriptTarget {
    std::vector<PadAxisMoved> axes;
    void feed(const InputEvent& e) override {
      if (auto* a = std::get_if<PadAxisMoved>(&e)) axes.push_back(*a);
    }
    std::optional<Vec2> locate(const std::string&) override { return std::nullopt; }
    bool screenshot(const std::string&) override { return false; }
    void quit() override {}
  } fed;
  ScriptPlayer(std::move(*script)).advance(3, fed);
  // Each of the three stick lines plays as two axis events, X before Y. Index 3 is therefore the Y
  // of the second line, and index 4 the X of the third.
  ASSERT_EQ(fed.axes.size(), 6u);
  EXPECT_EQ(fed.axes[3].value, 0.25f);
  EXPECT_EQ(fed.axes[3].axis, PadAxis::LeftY);
  EXPECT_EQ(fed.axes[4].pad, 2);
  EXPECT_EQ(fed.axes[4].value, 0.5f);
}

// Frame lines give the length of every frame from their time on, read back exactly as recorded,
// and feed no input.
TEST(Script, FrameLinesSetTheLengthOfTheFramesFromTheirTimeOn) {
  std::string text;
  // Only the first entry names std::pair, which fixes the type the other braces convert to. The
  // entry for 4000 comes before the one for 2.5, so the lengths are right only if the parser sorts
  // them.
  for (const auto& [time, seconds] : {std::pair{1.0, 0.0213f}, {4000.123456789, 1 / 144.f}, {2.5, 0.25f}})
    text += frameLine(time, seconds) + "\n";
  text += "3 key escape\n";
  ScriptError error;
  auto script = parseScript(text, &error);
  ASSERT_TRUE(script) << error.message;

  struct Fed : ScriptTarget {
    int events = 0;
    void feed(const InputEvent&) override { ++events; }
    std::optional<Vec2> locate(const std::string&) override { return std::nullopt; }
    bool screenshot(const std::string&) override { return false; }
    void quit() override {}
  } fed;
  ScriptPlayer player(std::move(*script));
  // No length is set before the first frame line, and afterwards each one holds until the next.
  // The key line at 3 does not disturb that: at 3999 the length from 2.5 still stands.
  const std::pair<float, std::optional<float>> frames[] = {
      {0, std::nullopt},
      {0.99f, std::nullopt},
      {1, 0.0213f},
      {2.4f, 0.0213f},
      {2.5f, 0.25f},
      {3999, 0.25f},
      {float(4000.123456789), 1 / 144.f},
      {5000, 1 / 144.f},
  };
  for (const auto& [time, seconds] : frames) {
    // Asked before advance for the same time, so the length must come from the time given and not
    // from lines already played. A frame that starts exactly at a line's time already has the new
    // length.
    EXPECT_EQ(player.frameSeconds(time), seconds) << time;
    player.advance(time, fed);
  }
  EXPECT_EQ(fed.events, 2);  // the key's down and up, nothing from the frame lines
  // Frame lines count as done once their time has passed, so a script that ends with one still
  // finishes.
  EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace engine
