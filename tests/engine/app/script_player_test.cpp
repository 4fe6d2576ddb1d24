/*
 * Plays short scripts against a target that writes down each call, and compares the whole log in
 * order. The tests pick the times passed to advance themselves, so they need no clock, window or
 * real input. What is due, and how far a drag has come, follows from those times alone.
 */
#include "engine/app/script_player.hpp"

#include <gtest/gtest.h>

#include <variant>

namespace engine {
namespace {

// Records what the script does, frame by frame.
struct FakeTarget : ScriptTarget {
  std::vector<std::string> log;
  void feed(const InputEvent& e) override {
    if (auto* d = std::get_if<PointerDown>(&e)) log.push_back("down " + xy(d->position));
    if (auto* m = std::get_if<PointerMove>(&e)) log.push_back("move " + xy(m->position));
    if (auto* u = std::get_if<PointerUp>(&e)) log.push_back("up " + xy(u->position));
    if (std::holds_alternative<KeyDown>(e)) log.push_back("key");
  }
  // One known name and nothing for the rest gives the press test both a hit and a miss.
  std::optional<Vec2> locate(const std::string& name) override {
    if (name == "PlayButton") return Vec2{360, 1000};
    return std::nullopt;
  }
  bool screenshot(const std::string& path) override {
    log.push_back("shot " + path);
    return true;
  }
  void quit() override { log.push_back("quit"); }
  static std::string xy(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
};

Script parse(const char* text) {
  ScriptError error;
  auto script = parseScript(text, &error);
  EXPECT_TRUE(script) << error.message;
  return *script;
}

TEST(ScriptPlayer, TapReleasesOnTheNextFrameAndDragMovesEveryFrame) {
  ScriptPlayer player(parse("0.0 tap 10 20\n0.1 drag 0 0 100 0 0.2\n0.5 quit\n"));
  FakeTarget target;
  // The drag starts at 0.1 and lasts 0.2, so the frame at 0.2 is halfway, at 50,0, and the one at
  // 0.3 reaches 100,0.
  for (float t : {0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f}) player.advance(t, target);
  EXPECT_EQ(target.log, (std::vector<std::string>{"down 10,20", "up 10,20", "down 0,0", "move 50,0", "move 100,0",
                                                  "up 100,0", "quit"}));
  EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayer, PressFindsTheObjectAndSkipsAMissingOne) {
  ScriptPlayer player(parse("0 press PlayButton\n0 press Nowhere\n0 screenshot a.png\n"));
  FakeTarget target;
  player.advance(0, target);
  player.advance(0.016f, target);
  // The screenshot is due in the same frame as the press, so it comes while the pointer is still
  // down; the release waits for the second advance.
  EXPECT_EQ(target.log, (std::vector<std::string>{"down 360,1000", "shot a.png", "up 360,1000"}));
}

}  // namespace
}  // namespace engine
