// Every label of every screen, in every language, drawn as the player sees it: its ink stays
// inside its own box and inside the 720 x 1280 screen. Long translations (Russian, Spanish,
// Italian, German, Japanese ...) shrink and wrap to fit instead of running over their buttons,
// panels or the screen's edges.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "app/scene_names.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/start_view.hpp"
#include "support/menu_steps.hpp"

namespace {

namespace names = game::SceneNames;

constexpr float kScreenWidth = 720, kScreenHeight = 1280;
constexpr float kSlack = 1;  // pixels: rounding of the drawn quad

std::string profileIn(const std::string& language) {
  std::string p = test::veteranProfile();
  const std::string from = R"("language":"en")";
  return p.replace(p.find(from), from.size(), R"("language":")" + language + R"(")");
}

// Each language, lively and in calm mode (which changes how the screens move, not what they show).
class LabelsFitTest : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  LabelsFitTest() : LabelsFitTest(profileIn(language())) {}
  explicit LabelsFitTest(const std::string& profile) : p(profile, std::get<1>(GetParam())), h(p.h) {}
  static std::string language() { return std::get<0>(GetParam()); }

  /// Draws the frame as it stands and checks every label drawn in it; `screen` names it.
  void checkScreen(const std::string& screen) {
    std::vector<std::pair<engine::Label*, long>> before;
    for (engine::Label* l : h.world().findAll<engine::Label>()) before.emplace_back(l, l->lastPlacement().draws);
    h.app().drawFrame();
    int checked = 0;
    for (const auto& [label, draws] : before) {
      const engine::Label::Placement& at = label->lastPlacement();
      if (at.draws == draws || at.alpha < 0.01f || label->text.empty()) continue;
      ++checked;
      std::ostringstream where;
      where << screen << ": " << label->gameObject().parent()->name() << "/" << label->gameObject().name() << " \""
            << label->text << "\" ink " << at.inkMin.x << "," << at.inkMin.y << " .. " << at.inkMax.x << ","
            << at.inkMax.y << " box " << at.boxMin.x << "," << at.boxMin.y << " .. " << at.boxMax.x << ","
            << at.boxMax.y;
      EXPECT_GE(at.inkMin.x, at.boxMin.x - kSlack) << where.str();
      EXPECT_GE(at.inkMin.y, at.boxMin.y - kSlack) << where.str();
      EXPECT_LE(at.inkMax.x, at.boxMax.x + kSlack) << where.str();
      EXPECT_LE(at.inkMax.y, at.boxMax.y + kSlack) << where.str();
      EXPECT_GE(at.inkMin.x, 0) << where.str() << " (off the screen)";
      EXPECT_GE(at.inkMin.y, 0) << where.str() << " (off the screen)";
      EXPECT_LE(at.inkMax.x, kScreenWidth) << where.str() << " (off the screen)";
      EXPECT_LE(at.inkMax.y, kScreenHeight) << where.str() << " (off the screen)";
    }
    EXPECT_GT(checked, 0) << screen << ": no label drawn";
  }

  /// Shows the cards the game shows one at a time (brick intros, tips) each on its own.
  void checkCards(const char* root, std::initializer_list<const char*> cards) {
    engine::GameObject* parent = h.world().find(root);
    ASSERT_NE(parent, nullptr) << root;
    const bool wasActive = parent->activeSelf();
    parent->setActive(true);
    for (const char* name : cards) {
      engine::GameObject* card = parent->findChild(name);
      ASSERT_NE(card, nullptr) << name;
      card->setActive(true);
      h.frames(1);
      checkScreen(name);
      card->setActive(false);
    }
    parent->setActive(wasActive);
  }

  /// A rectangle of the screen (canvas pixels, y down).
  struct Box {
    engine::Vec2 min, max;
    bool holds(const Box& o) const {
      return o.min.x >= min.x - kSlack && o.min.y >= min.y - kSlack && o.max.x <= max.x + kSlack &&
             o.max.y <= max.y + kSlack;
    }
    bool meets(const Box& o) const { return o.min.x < max.x && o.max.x > min.x && o.min.y < max.y && o.max.y > min.y; }
    /// The part from (u0, v0) to (u1, v1), 0..1 of this box from its top-left.
    Box part(float u0, float v0, float u1, float v1) const {
      const engine::Vec2 size = max - min;
      return {{min.x + size.x * u0, min.y + size.y * v0}, {min.x + size.x * u1, min.y + size.y * v1}};
    }
  };
  friend std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.min.x << "," << b.min.y << " .. " << b.max.x << "," << b.max.y;
  }
  /// Where an interface element was laid out in the last frame (settled: not scaled or turned).
  Box elementBox(const std::string& name) {
    engine::GameObject* o = h.world().find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    if (auto* image = o->getComponent<engine::UiImage>()) image->raycastTarget = true;  // to be found
    h.app().locate(name);                                                               // lays the canvases out
    for (const auto& t : h.app().render().ui().targets())
      if (t.object == o) {
        const engine::Vec2 half = (t.max - t.min) * 0.5f, centre = t.centre();
        return {centre - half, centre + half};
      }
    ADD_FAILURE() << name << " is not on screen";
    return {};
  }
  /// The ink of the named label (under `parent` when given) as last drawn.
  Box ink(const std::string& name, const std::string& parent = "") {
    for (engine::Label* l : h.world().findAll<engine::Label>()) {
      engine::GameObject& o = l->gameObject();
      const bool named = o.name() == name || (o.parent() && o.parent()->name() == name && o.name() == "Label");
      if (!named ||
          (!parent.empty() && !(o.parent() && (o.parent()->name() == parent ||
                                               (o.parent()->parent() && o.parent()->parent()->name() == parent)))))
        continue;
      if (!o.activeInHierarchy()) continue;
      return {l->lastPlacement().inkMin, l->lastPlacement().inkMax};
    }
    ADD_FAILURE() << "no label " << name;
    return {};
  }

  void pressWhenShown(const std::string& name, double seconds = 4) {
    ASSERT_TRUE(h.runUntil([&] { return h.app().locate(name).has_value(); }, seconds)) << name;
    test::press(h, name);
  }

  test::ProfiledHarness p;
  test::GameHarness& h;
};

TEST_P(LabelsFitTest, EveryScreensLabelsStayInTheirBoxesAndOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
  ASSERT_EQ(game::Language::Of(h.world()).GetCurrent(), language());
  h.seconds(1);  // the side tabs slide in
  checkScreen("start menu");

  test::press(h, "MoreAppsButton");
  h.seconds(3.5);  // the camera's travel, then the page fades in
  checkScreen("more apps");
  test::press(h, "MoreAppsCloseButton");
  h.seconds(3);

  if (language() == "en" || language() == "de") {  // the books are in English and German only
    ASSERT_NO_FATAL_FAILURE(pressWhenShown("MoreFriendsButton"));
    h.seconds(3.5);
    checkScreen("books");
    test::press(h, "CrossPromoCloseButton");
    h.seconds(3);
  }

  checkCards("IntroCards", {"CardHEAVY", "CardICE", "CardSTICKY", "CardSTINKY"});
  checkCards("Tips", {"BuildWider", "BuildSlower"});

  ASSERT_NO_FATAL_FAILURE(pressWhenShown("SettingsButton"));
  h.seconds(0.6);
  checkScreen("grown-ups' gate");
  auto* gate = h.world().find("ParentalGate")->getComponent<game::MarrowbyUtils::MBGateView>();
  ASSERT_TRUE(gate && gate->IsShown());
  test::press(h, "Digit" + gate->_correctResult);
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Settings) && !h.loaded(names::Game); }, 2));
  h.seconds(1.5);  // the page's buttons pop in
  checkScreen("settings");
  test::press(h, "LanguageDropdown");
  h.seconds(0.5);
  checkScreen("language list");
  h.app().feed(engine::mouseDown({360, 1220}));  // beside the pills: closes the list
  h.app().feed(engine::mouseUp({360, 1220}));
  h.seconds(0.5);
  test::press(h, "ParentsCornerButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::ParentsCorner) && !h.loaded(names::Settings); }, 2));
  h.seconds(1.5);
  checkScreen("parents' corner");
  for (const char* name : {"StrongGateSwitch", "CalmModeSwitch", "PlayWithoutDraggingSwitch", "Limit30"})
    test::press(h, name);  // the other words of the switches and the limit
  h.frames(1);
  checkScreen("parents' corner, every switch on");
  for (const char* name : {"StrongGateSwitch", "CalmModeSwitch", "PlayWithoutDraggingSwitch", "Limit0"})
    test::press(h, name);
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Settings) && !h.loaded(names::ParentsCorner); }, 2));
  h.seconds(1.5);
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Settings); }, 2));
  h.seconds(1.5);

  ASSERT_NO_FATAL_FAILURE(pressWhenShown("RewardsButton"));
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards); }, 2));
  h.seconds(1.5);
  checkScreen("rewards");
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Rewards); }, 2));
  h.seconds(1.5);

  ASSERT_NO_FATAL_FAILURE(test::startRun(h));
  h.seconds(1);
  checkScreen("play");
  test::press(h, "PauseButton");
  h.seconds(0.5);
  checkScreen("pause");

  test::press(h, "ResumeButton");
  h.seconds(0.5);
  h.dispatch("GAME_OVER");  // the last life lost: the camera's zoom, then the results
  ASSERT_TRUE(h.runUntil([&] { return h.app().locate("NextButton").has_value(); }, 12));
  h.seconds(3);  // the score counts up
  checkScreen("game over");
  test::press(h, "NextButton");
  h.seconds(2.5);
  checkScreen("lottery");
}

// The window art (600 x 700) has its title strip at y 14..125 and its inner frame inside the
// lines at x 47..553, y 163..637: titles sit in the strip (clear of a close button), texts of the
// window's body inside the frame. On the rewards tower the best-tower caption keeps off its plate,
// the number inside the plate's window, and the title off the bricks in view.
TEST_P(LabelsFitTest, TheGoodbyesLinesFit) {
  test::skipToMenu(h);
  h.world().findAll<game::StartView>().front()->OpenScene(names::Goodbye);
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Goodbye) && !h.loaded(names::Game); }, 2));
  h.seconds(1);
  checkScreen("goodbye");
  test::press(h, "GrownUpsButton");
  h.seconds(0.6);
  checkScreen("goodbye's gate");
}

TEST_P(LabelsFitTest, TitlesSitInTheirStripAndTextsInsideTheirFrames) {
  auto strip = [](const Box& window) { return window.part(60 / 600.0f, 14 / 700.0f, 540 / 600.0f, 125 / 700.0f); };
  auto frame = [](const Box& window) { return window.part(47 / 600.0f, 163 / 700.0f, 553 / 600.0f, 637 / 700.0f); };
  ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
  h.seconds(1);

  test::press(h, "MoreAppsButton");
  h.seconds(3.5);
  h.app().drawFrame();
  {
    const Box window = elementBox("UI"), close = elementBox("MoreAppsCloseButton"), title = ink("Title", "UI");
    EXPECT_TRUE(strip(window).holds(title)) << "more apps title " << title << " strip " << strip(window);
    EXPECT_FALSE(close.part(0.15f, 0.15f, 0.85f, 0.85f).meets(title)) << "under the close button: " << title;
  }
  test::press(h, "MoreAppsCloseButton");
  h.seconds(3);

  if (language() == "en" || language() == "de") {
    ASSERT_NO_FATAL_FAILURE(pressWhenShown("MoreFriendsButton"));
    h.seconds(3.5);
    h.app().drawFrame();
    const Box window = elementBox("Panel"), title = ink("Title", "Panel");
    EXPECT_TRUE(strip(window).holds(title)) << "books title " << title << " strip " << strip(window);
    test::press(h, "CrossPromoCloseButton");
    h.seconds(3);
  }

  ASSERT_NO_FATAL_FAILURE(pressWhenShown("SettingsButton"));
  h.seconds(0.6);
  auto* gate = h.world().find("ParentalGate")->getComponent<game::MarrowbyUtils::MBGateView>();
  ASSERT_TRUE(gate && gate->IsShown());
  test::press(h, "Digit" + gate->_correctResult);
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Settings) && !h.loaded(names::Game); }, 2));
  h.seconds(1.5);
  h.app().drawFrame();
  {
    const Box window = elementBox("Window");
    EXPECT_TRUE(strip(window).holds(ink("Heading"))) << "settings heading " << ink("Heading");
    for (const char* name : {"LanguageCaption", "LanguageDropdown", "PrivacyButton", "ResetButton", "ResetNote"})
      EXPECT_TRUE(frame(window).holds(ink(name))) << name << " " << ink(name) << " frame " << frame(window);
  }
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Settings); }, 2));
  h.seconds(1.5);

  ASSERT_NO_FATAL_FAILURE(pressWhenShown("RewardsButton"));
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Rewards); }, 2));
  h.seconds(1.5);
  h.app().drawFrame();
  {
    const Box plate = elementBox("Best");
    // The plate art is 360 x 140; its white window x 110..336, y 26..104.
    const Box window = plate.part(110 / 360.0f, 26 / 140.0f, 336 / 360.0f, 104 / 140.0f);
    const Box caption = ink("BestCaption"), value = ink("HighScore");
    EXPECT_FALSE(plate.part(0, 8 / 140.0f, 1, 132 / 140.0f).meets(caption))
        << "caption " << caption << " plate " << plate;
    EXPECT_TRUE(window.holds(value)) << "best tower " << value << " window " << window;
    const Box title = ink("RewardsTitle");
    engine::Camera* camera = engine::Camera::main(h.world());
    ASSERT_NE(camera, nullptr);
    for (engine::SpriteRenderer* brick :
         h.world().find("RewardTower")->getComponentsInChildren<engine::SpriteRenderer>()) {
      engine::Vec2 quad[4];
      brick->worldQuad(quad);
      Box onScreen{{1e9f, 1e9f}, {-1e9f, -1e9f}};
      for (const engine::Vec2& corner : quad) {
        const engine::Vec3 at = camera->worldToScreenPoint({corner.x, corner.y, 0});
        onScreen.min = {std::min(onScreen.min.x, at.x), std::min(onScreen.min.y, at.y)};
        onScreen.max = {std::max(onScreen.max.x, at.x), std::max(onScreen.max.y, at.y)};
      }
      EXPECT_FALSE(onScreen.meets(title))
          << "the title " << title << " covers " << brick->gameObject().name() << " " << onScreen;
      EXPECT_FALSE(onScreen.meets(plate)) << "the best-tower plate covers " << brick->gameObject().name();
    }
  }
  test::press(h, "BackButton");
  ASSERT_TRUE(h.runUntil([&] { return h.loaded(names::Game) && !h.loaded(names::Rewards); }, 2));
  h.seconds(1.5);

  ASSERT_NO_FATAL_FAILURE(test::startRun(h));
  h.seconds(1);
  test::press(h, "PauseButton");
  h.seconds(0.5);
  h.app().drawFrame();
  {
    const Box window = elementBox("PausePanel");
    EXPECT_TRUE(strip(window).holds(ink("Title", "PausePanel"))) << "pause title";
    for (engine::Label* l : h.world().find("PausePanel")->getComponentsInChildren<engine::Label>()) {
      if (l->gameObject().name() != "Caption") continue;
      const Box caption{l->lastPlacement().inkMin, l->lastPlacement().inkMax};
      EXPECT_TRUE(frame(window).holds(caption)) << "pause caption \"" << l->text << "\" " << caption;
    }
  }
}

// A new player's first run: the tutorial's welcome card and its words.
class FirstRunLabelsFitTest : public LabelsFitTest {
 protected:
  FirstRunLabelsFitTest() : LabelsFitTest(R"({"language":")" + language() + R"("})") {}
};

TEST_P(FirstRunLabelsFitTest, TheTutorialsWordsStayInTheirBoxesAndOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(test::skipToMenu(h));
  ASSERT_NO_FATAL_FAILURE(test::startRun(h));
  h.seconds(1.5);
  ASSERT_NE(h.world().find("WelcomeText"), nullptr) << "the tutorial's welcome";
  checkScreen("tutorial welcome");
}

const auto kEveryLanguage = ::testing::Combine(::testing::Values("en", "de", "es", "fr", "it", "hu", "nl", "pt", "sv",
                                                                 "tr", "zh", "ru", "ja", "ko"),
                                               ::testing::Bool());
std::string caseName(const ::testing::TestParamInfo<std::tuple<std::string, bool>>& test) {
  return std::get<0>(test.param) + (std::get<1>(test.param) ? "_calm" : "");
}
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelsFitTest, kEveryLanguage, caseName);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, FirstRunLabelsFitTest, kEveryLanguage, caseName);

}  // namespace
