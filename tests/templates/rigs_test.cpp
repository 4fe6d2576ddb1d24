/*
 * Exercises the path from a rig's JSON to a posed character: text is parsed into a layout, the
 * layout is built into parented game objects plus skeleton data, and an idle animation is played
 * over that skeleton. The other half feeds in faulty rigs and compares the exact problem lines,
 * which reach the caller's list while warnings go to the log. Some tests supply their JSON inline
 * or in a temporary folder; others load rigs by folder name from the assets.
 */
#include "templates/rigs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.hpp"

#include "data/data_check.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"
#include "engine/scene/world.hpp"

namespace {

// Leaves the sorting order at its default of 0, so a part's renderer order equals its z in tests
// that use this helper.
scenes::RigDef rigDef(std::string folder, std::vector<std::string> hidden = {}) {
  scenes::RigDef def;
  def.folder = std::move(folder);
  def.hiddenParts = std::move(hidden);
  return def;
}

// The arm is listed before its parent to prove that list order does not matter for building.
// Positions are in picture pixels with y growing downwards, 100 to a world unit. The last part has
// no box or pivot, which makes it unusable.
constexpr const char* kTwoParts = R"({
  "frame": [300, 400], "pixels_per_unit": 100,
  "parts": [
    { "name": "arm", "file": "arm.svg", "parent": "body", "z": 3, "box": [160, 190, 80, 120], "pivot": [180, 210], "setup": true },
    { "name": "body", "file": "body.svg", "parent": null, "z": 1, "box": [100, 190, 100, 200], "pivot": [150, 290], "setup": true },
    { "name": "eyes_closed", "file": "eyes_closed.svg", "parent": "body", "z": 5, "box": [120, 100, 60, 20], "pivot": [150, 110], "setup": false },
    { "name": "broken", "file": "x.svg" }
  ] })";

TEST(Rigs, PartsHangAtTheirJointsWithPicturePivotsAndSetupPose) {
  engine::World world;
  // Must exist before the parse, since the warning counted below is logged while the JSON is read.
  engine::LogCapture log;
  auto layout = scenes::RigLayout::fromJsonText(kTwoParts, "test");
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->parts.size(), 3u) << "the broken part is skipped";
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 1);

  scenes::RigDef def;
  def.folder = "art/characters/test";
  def.sortingOrder = 10;
  scenes::Rig rig = scenes::buildRig(world, nullptr, def, *layout);
  engine::GameObject* body = rig.part("body");
  engine::GameObject* arm = rig.part("arm");
  ASSERT_TRUE(body && arm);
  EXPECT_EQ(arm->parent(), body) << "made after its parent although listed first";
  // Feet at (150, 390): the body's joint (150, 290) is 1 unit above them.
  EXPECT_EQ(body->transform().localPosition(), (engine::Vec3{0, 1, 0}));
  // The arm's joint (180, 210) relative to the body's joint.
  const engine::Vec3 a = arm->transform().localPosition();
  // Pixel offsets divided by 100, with y turned over: x is (180 - 150) / 100 = 0.3, and y is (290
  // - 210) / 100 = 0.8 because the arm's joint is higher in the picture.
  EXPECT_NEAR(a.x, 0.3f, 1e-5);
  EXPECT_NEAR(a.y, 0.8f, 1e-5);
  auto* r = arm->getComponent<engine::SpriteRenderer>();
  ASSERT_NE(r, nullptr);
  // The rig's own order plus the part's z: 10 + 3.
  EXPECT_EQ(r->sortingOrder, 13);
  // The box's 80 by 120 pixels at 100 pixels per unit.
  EXPECT_EQ(r->size, (engine::Vec2{0.8f, 1.2f}));
  // The part is built but inactive, so an animation can still switch it on; a part named in
  // hiddenParts is not built.
  EXPECT_FALSE(rig.part("eyes_closed")->activeSelf()) << "alternates are hidden in the set-up pose";

  const engine::SkeletonData& data = *rig.skeleton;
  const int eyes = data.findPart("eyes_closed");
  // Stops here on a negative index, which the cast to size_t below would turn into a huge one.
  ASSERT_GE(eyes, 0);
  EXPECT_FALSE(data.parts[size_t(eyes)].setup->visible);
  // The skeleton's set-up position has to equal the built object's, or returning to the set-up
  // pose would shift the part.
  EXPECT_EQ(data.parts[size_t(data.findPart("arm"))].setup->position, a);
}

// The order matters: the idle animation is added to the skeleton data before the component is made
// from the rig and asked to play it by name.
TEST(Rigs, IdleAnimationPlaysAndReturnsToTheSetupPose) {
  engine::World world;
  scenes::Rig rig = scenes::buildRig(world, nullptr, rigDef("art/characters/boy"));
  ASSERT_NE(rig.part("bucket"), nullptr);
  ASSERT_NE(rig.part("head"), nullptr);
  scenes::addIdleAnimation(*rig.skeleton);
  auto& skeleton = scenes::addSkeletonAnimation(rig);
  // Taken before the animation moves anything, as the reference for both comparisons below.
  const engine::Vec3 rest = rig.part("body")->transform().localPosition();
  ASSERT_TRUE(skeleton.setAnimation(0, "idle", true));
  skeleton.advance(1.2f);
  EXPECT_GT(rig.part("body")->transform().localPosition().y, rest.y) << "bobbing up";
  skeleton.setToSetupPose();
  // Compared exactly, because the stored pose is put back rather than reached by playing the
  // animation backwards.
  EXPECT_EQ(rig.part("body")->transform().localPosition(), rest);
}

TEST(Rigs, HiddenPartsAndMissingRigs) {
  engine::World world;
  engine::LogCapture log;
  scenes::Rig cheering = scenes::buildRig(world, nullptr, rigDef("art/characters/girl", {"bucket"}));
  EXPECT_EQ(cheering.part("bucket"), nullptr);
  EXPECT_NE(cheering.part("arm_r"), nullptr);
  scenes::Rig none = scenes::buildRig(world, nullptr, rigDef("art/characters/nobody"));
  // A rig whose parts cannot be loaded still yields a root object with an empty part list, and the
  // log names what was looked for.
  ASSERT_NE(none.root, nullptr);
  EXPECT_TRUE(none.parts.empty());
  EXPECT_TRUE(log.contains("art/characters/nobody/parts"));
}

// Huge or mistyped numbers in a rig: a draw order of 1e30 would overflow the sorting order it
// is added to, so it is clamped; a part with a null box or a numeric name is skipped. Each is
// named with its file and part, in the log and by the checker.
TEST(Rigs, DamagedPartsAreClampedOrSkippedWithFileAndPart) {
  std::vector<game::DataProblem> problems;
  engine::LogCapture log;
  auto layout = scenes::RigLayout::fromJsonText(R"({"frame": [300, 400], "parts": [
      {"name": "body", "file": "body.svg", "z": 1e30, "box": [100, 190, 100, 200], "pivot": [150, 290]},
      {"name": "arm", "file": "arm.svg", "z": -1e30, "box": [160, 190, 80, 120], "pivot": [180, 210]},
      {"name": "head", "file": "head.svg", "box": null, "pivot": [150, 100]},
      {"name": 5, "file": "x.svg", "box": [0, 0, 1, 1], "pivot": [0, 0]},
      {"name": "leg", "file": "leg.svg", "box": [0, 0, 1, 1], "pivot": ["0", 0]}]})",
                                                "art/characters/test/parts.json", &problems);
  ASSERT_TRUE(layout);
  // Clamping keeps a part and skipping drops it, so body and arm remain out of five.
  ASSERT_EQ(layout->parts.size(), 2u);
  EXPECT_EQ(layout->parts[0].z, 1000);
  EXPECT_EQ(layout->parts[1].z, -1000);
  std::vector<std::string> lines;
  for (const game::DataProblem& p : problems) lines.push_back(p.line());
  // The number in each line is the part's place in the JSON list, not among the parts kept; it
  // also identifies part 3, whose name cannot be used.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "art/characters/test/parts.json part 0: 'z' 1e+30 is taken as 1000",
                       "art/characters/test/parts.json part 1: 'z' -1e+30 is taken as -1000",
                       "art/characters/test/parts.json part 2: 'box' must be 4 numbers (pixels); skipped",
                       "art/characters/test/parts.json part 3: 'name' must be a string; skipped",
                       "art/characters/test/parts.json part 4: 'pivot' must be 2 numbers (pixels); skipped",
                   }));
  // Two clamped values and three skipped parts, each logged as well as added to the list.
  EXPECT_EQ(log.countLevel(engine::LogLevel::Warning), 5);

  engine::World world;
  scenes::Rig rig = scenes::buildRig(world, nullptr, rigDef("art/characters/test"), *layout);
  EXPECT_EQ(rig.part("body")->getComponent<engine::SpriteRenderer>()->sortingOrder, 1000);
}

// Parents that loop (arm -> hand -> arm, or a part its own parent) or name no part leave those
// parts hanging from the rig's root, away from where they belong: each loop is named once.
TEST(Rigs, ParentLoopsAndMissingParentsAreNamed) {
  std::vector<game::DataProblem> problems;
  engine::LogCapture log;
  // An empty parent leaves the key out altogether, which makes the part an ordinary child of the
  // root.
  auto part = [](const char* name, const char* parent) {
    return std::string(R"({"name": ")") + name + R"(", "file": "x.svg", "box": [0, 0, 10, 10], "pivot": [5, 5])" +
           (*parent ? std::string(R"(, "parent": ")") + parent + "\"" : "") + "}";
  };
  const std::string text = R"({"parts": [)" + part("body", "") + "," + part("arm", "hand") + "," + part("hand", "arm") +
                           "," + part("finger", "hand") + "," + part("tail", "tail") + "," + part("hat", "head") + "]}";
  // Bad parents do not reject the layout; it is still returned, with the problems listed beside
  // it.
  ASSERT_TRUE(scenes::RigLayout::fromJsonText(text, "art/characters/test/parts.json", &problems));
  std::vector<std::string> lines;
  for (const game::DataProblem& p : problems) lines.push_back(p.line());
  // The arm comes first in the list, so the loop is told from there and the hand is not reported
  // again. The finger hangs from a looping part without being in the loop, so it gets no line
  // either.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "art/characters/test/parts.json part arm: its parents loop back to it (arm -> hand -> arm); the "
          "loop hangs from the root",
          "art/characters/test/parts.json part tail: its parents loop back to it (tail -> tail); the loop "
          "hangs from the root",
          "art/characters/test/parts.json part hat: its parent head is no part of the rig; it hangs from the root",
      }));
}

TEST(Rigs, APartPictureThatIsNotThereIsNamed) {
  test::TempFolder dir("bt-rig-files");
  // The folders have to be there first, as ofstream does not create them.
  std::filesystem::create_directories(dir.path / "art/characters/test");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the checker reads it.
  std::ofstream(dir.path / "art/characters/test/parts.json")
      << R"({"parts": [{"name": "body", "file": "body.svg", "box": [0, 0, 10, 10], "pivot": [5, 5]},
                       {"name": "head", "file": "head", "box": [0, 0, 10, 10], "pivot": [5, 5]}]})";
  // With this picture present, the head is the one part left to report. Its file is given as
  // "head", and the expected line shows .svg added to it.
  std::ofstream(dir.path / "art/characters/test/body.svg") << "<svg/>";
  engine::log::setQuiet(true);
  const auto problems = scenes::checkRigs(engine::Resources(dir.path.string()));
  // Logging is switched back on before the assertions, since a failing ASSERT leaves the test at
  // once.
  engine::log::setQuiet(false);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(
      problems[0].line(),
      "art/characters/test/parts.json part head: names the picture art/characters/test/head.svg, which is not there");
}

TEST(Rigs, TheShippedRigsHaveNoProblems) {
  engine::log::setQuiet(true);
  // EXPECT rather than ASSERT, so a failure still goes on to the line that turns logging back on.
  EXPECT_EQ(scenes::checkRigs(engine::Resources(BT_ASSETS_DIR)).size(), 0u);
  engine::log::setQuiet(false);
}

}  // namespace
