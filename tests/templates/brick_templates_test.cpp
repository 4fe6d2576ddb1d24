/*
 * Checks how bricks are built from JSON templates and an art manifest, and how bad data in either
 * is handled. One fixture registers the templates in a world, then makes bricks from them by id
 * and looks at their parts, physics and kind. Some tests skip the world's templates and hand text
 * straight to the parser. The other fixture writes a damaged resource folder to disk, which is
 * read both by registration, as in the game, and by the data checker. The last test runs that
 * checker on the real assets.
 */
#include "templates/bricks.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "data/data_check.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/resources.hpp"
#include "play/brick.hpp"
#include "play/sticky_object.hpp"
#include "tutorial/tutorial_brick.hpp"

namespace {

// Members initialise in order, so world must stay above physics, whose initialiser adds a service
// to it. Physics is in place before the constructor body registers the templates, and ids keeps
// what registration returned for the tests to loop over.
struct BrickTemplatesTest : ::testing::Test {
  engine::World world;
  engine::Physics2D& physics = world.addService(std::make_unique<engine::Physics2D>(world));
  std::vector<std::string> ids;
  BrickTemplatesTest() {
    engine::log::setQuiet(true);
    ids = scenes::registerBrickTemplates(world);
  }
  // Takes the bare id, such as "brick_red", and adds the "Bricks/" prefix itself. The id must be a
  // registered one whose object carries a Brick, as the result is dereferenced. The new object
  // stays in the world until the test destroys it or the world goes.
  game::Brick& make(const std::string& id) {
    engine::GameObject* o = world.templates().create("Bricks/" + id);
    EXPECT_NE(o, nullptr) << id;
    return *o->getComponent<game::Brick>();
  }
};

TEST_F(BrickTemplatesTest, EveryConfiguredBrickHasATemplateAndTheDataCheckAgrees) {
  auto text = world.resources().loadText("config/bricks");
  ASSERT_TRUE(text);
  for (const auto& row : nlohmann::json::parse(*text)) {
    const std::string id = row["id"];
    EXPECT_TRUE(world.templates().has("Bricks/" + id)) << id;
  }
  for (const char* t :
       {"CollisionParticles_01", "CollisionParticles_02", "CollisionParticles_03", "Effects/GlowParticle"})
    EXPECT_TRUE(world.templates().has(t)) << t;
  // The checker learns which templates exist through this callback, so it asks the same question
  // as the loop above and the two cannot disagree about the prefix.
  const auto problems = game::checkGameData(world.resources().root(), [&](const std::string& id) {
    return world.templates().has("Bricks/" + id);
  });
  // Other problems in the data do not fail this test; a line counts only if it contains the word
  // "template".
  for (const auto& p : problems) EXPECT_EQ(p.line().find("template"), std::string::npos) << p.line();
}

TEST_F(BrickTemplatesTest, EveryBrickHasRopeIceAndFacesThatPlayTheirAnimations) {
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    game::Brick& b = make(id);
    EXPECT_EQ(b.gameObject().name(), id);
    EXPECT_EQ(b.gameObject().layer(), 8);
    ASSERT_TRUE(b.rope);
    ASSERT_TRUE(b.ice);
    EXPECT_TRUE(b.rope->activeSelf());
    EXPECT_FALSE(b.ice->activeSelf());
    EXPECT_NE(b.gameObject().getComponent<engine::Rigidbody2D>(), nullptr);
    // Must be an ASSERT: the loop below indexes the first animation, which would be out of bounds
    // on an empty list.
    ASSERT_FALSE(b.skeletonAnimations.empty());
    for (const char* a : {"start", "appear", "default", "special", "idle"})
      EXPECT_TRUE(b.skeletonAnimations[0]->hasAnimation(a)) << a;
    // The id's own text gives the expected value, and equality checks both directions:
    // "brick_sticky" must carry a StickyObject, and an id without "sticky" must not.
    EXPECT_EQ(b.kind.isStinky, id.find("stinky") != std::string::npos);
    EXPECT_EQ(b.gameObject().getComponent<game::StickyObject>() != nullptr, id.find("sticky") != std::string::npos);
    // Removed at once so that bricks from earlier ids are not still in the shared world when the
    // next one is made.
    world.destroyNow(b.gameObject());
  }
}

TEST_F(BrickTemplatesTest, KindsDifferInTheirPhysics) {
  // Each call makes a fresh brick and leaves it alive, so the two colliders compared below belong
  // to different objects that both still exist.
  auto collider = [&](const std::string& id) {
    game::Brick& b = make(id);
    return b.gameObject().getComponent<engine::BoxCollider2D>();
  };
  EXPECT_GT(collider("brick_heavy")->density(), 2 * collider("brick_red")->density());
  EXPECT_LT(collider("brick_slippery")->friction(), 0.1f);
  EXPECT_TRUE(make("brick_freeze").isFrozen);
  EXPECT_TRUE(make("brick_stinky").alert);
}

// The shipped templates name no kind: each one's kind comes from the words of its id, read once
// with the template, and the brick made from it carries the same kind.
TEST_F(BrickTemplatesTest, TheShippedKindsComeFromTheWordsOfTheirIds) {
  struct Case {
    const char* id;
    bool special;
    const char* intro;
    bool treasure, tutorial, isStinky, prizeAlert;
  };
  // Two rows are easy to misread. "brick_stinky" is the one row that sets isStinky, and its
  // prizeAlert is off as a result. "Bricks_Special" is not special despite its name, and has
  // prizeAlert off without being stinky.
  const Case cases[] = {
      {"brick_red", false, "", false, false, false, true},
      {"brick_heavy", true, "HEAVY", false, false, false, true},
      {"brick_slippery", true, "ICE", false, false, false, true},
      {"brick_sticky", true, "STICKY", false, false, false, true},
      {"brick_stinky", true, "STINKY", false, false, true, false},
      {"brick_tresor", false, "", true, false, false, true},
      {"brick_tutorial", false, "", false, true, false, true},
      {"brick_freeze", false, "", false, false, false, true},
      {"Bricks_Special", false, "", false, false, false, false},
  };
  const auto& kinds = game::BrickKinds::Of(world);
  // Compares order as well as content, so the kinds must be listed in the order registration
  // returned the ids.
  EXPECT_EQ(kinds.Ids(), ids);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    game::BrickKind expected;
    expected.special = c.special;
    expected.intro = c.intro;
    expected.treasure = c.treasure;
    expected.tutorial = c.tutorial;
    expected.isStinky = c.isStinky;
    expected.prizeAlert = c.prizeAlert;
    EXPECT_EQ(kinds.KindOf(c.id), expected);
    game::Brick& b = make(c.id);
    EXPECT_EQ(b.kind, expected);
    // The kind also decides the class of the component: a tutorial kind must give a TutorialBrick,
    // and the others must not.
    EXPECT_EQ(dynamic_cast<game::TutorialBrick*>(&b) != nullptr, c.tutorial);
    world.destroyNow(b.gameObject());
  }
}

// A template may name its kind, for an id without the words or against them; a member of the
// wrong type keeps what the words give and is named.
TEST_F(BrickTemplatesTest, ATemplateNamesItsOwnKind) {
  // A refused text is recorded as a failure and yields a default kind, so the empty result is
  // never dereferenced and the remaining checks still run.
  auto kindOf = [](const std::string& text, std::vector<game::DataProblem>* problems = nullptr) {
    auto d = scenes::parseBrickTemplate(text, "test", problems);
    EXPECT_TRUE(d) << text;
    return d ? d->kind : game::BrickKind{};
  };
  const game::BrickKind bouncy = kindOf(R"({"id": "brick_bouncy", "special": true, "intro": "BOUNCY"})");
  EXPECT_TRUE(bouncy.special);
  EXPECT_EQ(bouncy.intro, "BOUNCY");
  EXPECT_FALSE(bouncy.tutorial);
  EXPECT_TRUE(bouncy.prizeAlert);

  // The words of "brick_heavy" alone would give special and "HEAVY"; naming both members overrides
  // them, down to an empty intro, and leaves a default kind.
  EXPECT_EQ(kindOf(R"({"id": "brick_heavy", "special": false, "intro": ""})"), game::BrickKind{}) << "plain after all";
  // prizeAlert is worked out after isStinky has been overridden: the word says stinky, the member
  // says false, so the alert comes out true. Naming prizeAlert itself, as done further down, beats
  // that rule.
  const game::BrickKind mild = kindOf(R"({"id": "brick_stinky", "isStinky": false})");
  EXPECT_FALSE(mild.isStinky);
  EXPECT_TRUE(mild.prizeAlert) << "the prize's alert follows the brick's own stinkiness";
  EXPECT_TRUE(kindOf(R"({"id": "first_steps", "tutorial": true})").tutorial);
  EXPECT_TRUE(kindOf(R"({"id": "brick_stinky", "prizeAlert": true})").prizeAlert);

  std::vector<game::DataProblem> problems;
  // The values kept here are those given by the word "sticky", true and "STICKY", so "default" in
  // the messages below means the word's value.
  const game::BrickKind typo = kindOf(R"({"id": "brick_sticky", "special": "yes", "intro": 3})", &problems);
  EXPECT_TRUE(typo.special);
  EXPECT_EQ(typo.intro, "STICKY");
  std::vector<std::string> lines;
  for (const auto& p : problems) lines.push_back(p.line());
  EXPECT_EQ(lines, (std::vector<std::string>{"test special: must be true or false, not \"yes\"; the default is kept",
                                             "test intro: must be a string, not 3; the default is kept"}));
}

// The file's name is the brick's id, and so the words that give its kind come from it too.
TEST_F(BrickTemplatesTest, AFileNamingAnotherIdTakesItsKindFromTheFileName) {
  auto d = scenes::parseBrickTemplateFile(R"({"id": "brick_red"})", "brick_stinky");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->id, "brick_stinky");
  EXPECT_TRUE(d->kind.isStinky);
}

TEST_F(BrickTemplatesTest, DirtPuffsRemoveThemselves) {
  // The Ref turns false once its object is destroyed, which lets the loop stop early and the last
  // check detect the removal. A raw pointer would dangle. The 240 steps allow at most 4 seconds.
  engine::Ref<engine::GameObject> puff = world.templates().create("CollisionParticles_02");
  ASSERT_TRUE(puff);
  for (int i = 0; i < 240 && puff; ++i) world.step(1.0f / 60);
  EXPECT_FALSE(puff);
}

TEST_F(BrickTemplatesTest, BadTemplateTextIsRefused) {
  // Text that is not an object is refused whole, whereas a single bad member, as below, costs just
  // that member.
  EXPECT_FALSE(scenes::parseBrickTemplate("[1, 2]", "test"));
  auto d = scenes::parseBrickTemplate(R"({"id": "x", "friction": "wet"})", "test");
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->friction, 0.7f);  // a mistyped value keeps the default
}

// A resource folder holding one brick template and a bricks art manifest, as a damaged install
// or a slip of an author's hand could leave them.
struct DamagedBrickArt : ::testing::Test {
  // The random suffix keeps test programs running at the same time out of each other's folder.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("bt-brick-art-" + std::to_string(std::random_device{}()));
  DamagedBrickArt() {
    engine::log::setQuiet(true);
    write("Bricks/brick_red.json", R"({"id": "brick_red", "density": "2", "size": null, "friction": -1,
        "particles": {"rate": "lots"}})");
    // Only the third face is usable. The first two have a quoted and a null x, the extras fail by
    // file type, by not being an object and by size, and brick_blue is a number where an object
    // belongs.
    write("art/bricks/bricks_manifest.json", R"({"bricks": {
        "brick_red": {
          "faces": [{"x": "0.1", "y": 0, "size": 1, "mouth": "faces/mouth_smile.svg"},
                    {"x": null, "y": 0, "size": 1},
                    {"x": 0, "y": 0, "size": 0.9, "mouth": "faces/mouth_smile.svg", "eyes": {"open": "faces/a.svg"}}],
          "extras": [{"file": 3, "x": 0, "y": 0}, "sparkle", {"file": "faces/sparkle.svg", "size": 1e30}]},
        "brick_blue": 7}})");
    // The files the template and the manifest name; only their being there is looked at.
    for (const char* file :
         {"art/bricks/brick_red.svg", "art/faces/mouth_smile.svg", "art/faces/a.svg", "sounds/land_1.ogg"})
      write(file, "");
  }
  ~DamagedBrickArt() override {
    engine::log::setQuiet(false);
    std::filesystem::remove_all(root);
  }
  void write(const std::string& file, const std::string& text) {
    // The parent folders must come first, as ofstream does not create them.
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
};

// A quoted number or null in the manifest used to throw out of the start-up; now each bad
// entry is skipped with its file and entry named, in the game's log and by the checker alike.
TEST_F(DamagedBrickArt, BadEntriesAreSkippedAndNamedWithFileAndEntry) {
  engine::WorldConfig wc;
  wc.resourceRoot = root.string();
  engine::World world(wc);
  world.addService(std::make_unique<engine::Physics2D>(world));
  // Must exist before registration, which is when the bad entries are logged.
  engine::LogCapture log;
  // brick_blue appears in the manifest alone, and a manifest entry makes no template, so one id is
  // returned.
  ASSERT_EQ(scenes::registerBrickTemplates(world), std::vector<std::string>{"brick_red"});
  EXPECT_TRUE(log.contains("art/bricks/bricks_manifest.json brick_red face 1: 'x' must be a number"));
  engine::GameObject* brick = world.templates().create("Bricks/brick_red");
  ASSERT_NE(brick, nullptr);
  int faces = 0;
  for (engine::Transform* child : brick->transform().children())
    faces += child->gameObject().name().starts_with("face_");
  EXPECT_EQ(faces, 1);  // only the good face

  std::vector<std::string> found;
  for (const game::DataProblem& p : scenes::checkBrickData(engine::Resources(root.string()))) found.push_back(p.line());
  // Sorting frees the list below from the checker's own order. Capitals sort before small letters,
  // so "Bricks/" comes before "art/".
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected = {
      "Bricks/brick_red.json density: must be a number from 0.01 to 1000, not \"2\"; the default is kept",
      "Bricks/brick_red.json friction: must be a number from 0 to 10, not -1; the default is kept",
      "Bricks/brick_red.json particles: particles: bad \"rate\"",
      "Bricks/brick_red.json size: must be two positive numbers (world units), not null; the default is kept",
      "art/bricks/bricks_manifest.json brick_blue: must be an object; skipped",
      "art/bricks/bricks_manifest.json brick_red extra 1: 'file' must be a file name, not 3; skipped",
      "art/bricks/bricks_manifest.json brick_red extra 2: must be an object; skipped",
      "art/bricks/bricks_manifest.json brick_red extra 3: 'size' must be a positive number, not 1e+30; skipped",
      "art/bricks/bricks_manifest.json brick_red face 1: 'x' must be a number, not \"0.1\"; skipped",
      "art/bricks/bricks_manifest.json brick_red face 2: 'x' must be a number, not null; skipped",
  };
  EXPECT_EQ(found, expected);
}

// A file a template or the manifest names that is not there: the brick shows a placeholder or
// plays nothing in the game, and the checker names the file and the member that names it.
TEST_F(DamagedBrickArt, PicturesAndSoundsThatAreNotThereAreNamed) {
  for (const char* file : {"art/bricks/brick_red.svg", "art/faces/a.svg", "sounds/land_1.ogg"})
    std::filesystem::remove(root / file);
  // Testing for mere existence would accept this folder; the picture must still be reported as not
  // there.
  std::filesystem::create_directory(root / "art/faces/a.svg");  // a folder is no picture
  std::vector<std::string> found;
  for (const game::DataProblem& p : scenes::checkBrickData(engine::Resources(root.string())))
    if (p.message.find("which is not there") != std::string::npos) found.push_back(p.line());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(
      found,
      (std::vector<std::string>{
          "Bricks/brick_red.json landSound: names the sound sounds/land_1, which is not there; it plays nothing",
          "Bricks/brick_red.json sprite: names the picture art/bricks/brick_red.svg, which is not there; the brick "
          "shows a placeholder",
          "art/bricks/bricks_manifest.json brick_red: names the picture art/faces/a.svg, which is not there",
      }));
}

TEST(BrickArtData, TheShippedTemplatesAndManifestHaveNoProblems) {
  // No fixture here restores the log, so the test switches quiet mode off again itself.
  engine::log::setQuiet(true);
  EXPECT_EQ(scenes::checkBrickData(engine::Resources(BT_ASSETS_DIR)).size(), 0u);
  engine::log::setQuiet(false);
}

}  // namespace
