// Translated texts reaching labels: on a canvas (TextIDHelper) and in the world
// (TextMeshIDHelper).
#include "locale/text_id_helper.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "locale/text_mesh_id_helper.hpp"

namespace game {
namespace {

struct TextIdTest : ::testing::Test {
  engine::World world;

  TextIdTest() {
    Language::Of(world).SetCurrent("de");
    Language::Of(world).LoadTranslationsFromText(R"([
        {"id":"ui.play","en":"Play","de":"Spielen"},
        {"id":"ui.back","en":"Back"},
        {"id":"ui.none","fr":"Rien"}])");
  }

  // A helper on a parent object and its label on a child, as the scenes place them.
  template <class Helper, class LabelKind>
  std::pair<Helper*, LabelKind*> make(const std::string& id, const std::string& sceneText) {
    engine::World::BuildScope scope(world);
    engine::GameObject& parent = world.createObject("button");
    auto* label = &world.createObject("label", &parent).addComponent<LabelKind>();
    label->text = sceneText;
    auto* helper = &parent.addComponent<Helper>();
    helper->textID = id;
    return {helper, label};
  }
};

TEST_F(TextIdTest, BecomingActiveWritesTheCurrentLanguagesText) {
  struct Case {
    const char* id;
    const char* text;
  };
  // "" keeps the scene's text; an id without German or English text empties the label.
  for (const Case c : {Case{"ui.play", "Spielen"}, Case{"ui.back", "Back"}, Case{"ui.none", ""}, Case{"ui.absent", ""},
                       Case{"", "from the scene"}}) {
    auto [helper, label] = make<TextIDHelper, engine::Label>(c.id, "from the scene");
    EXPECT_EQ(label->text, c.text) << c.id;
    auto [meshHelper, worldLabel] = make<TextMeshIDHelper, engine::WorldLabel>(c.id, "from the scene");
    EXPECT_EQ(worldLabel->text, c.text) << c.id;
  }
}

TEST_F(TextIdTest, ANewIdShowsOnlyWhenTheHelperIsEnabledAgain) {
  auto [helper, label] = make<TextIDHelper, engine::Label>("ui.play", "");
  helper->textID = "ui.back";
  EXPECT_EQ(label->text, "Spielen");
  helper->setEnabled(false);
  helper->setEnabled(true);
  EXPECT_EQ(label->text, "Back");
}

TEST_F(TextIdTest, EachHelperWritesOnlyItsOwnKindOfLabel) {
  auto [helper, label] = make<TextIDHelper, engine::WorldLabel>("ui.play", "world text");
  EXPECT_EQ(label->text, "world text");
  auto [meshHelper, uiLabel] = make<TextMeshIDHelper, engine::Label>("ui.play", "canvas text");
  EXPECT_EQ(uiLabel->text, "canvas text");
}

}  // namespace
}  // namespace game
