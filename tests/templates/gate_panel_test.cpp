// The grown-ups' gate panel as drawn: each text stays inside the box the panel's art draws for
// it, for every sum and digit and in every language. A text's ink is found by drawing the panel
// with and without it and taking the pixels that changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/gate_sums.hpp"
#include "screens/mb_gate.hpp"
#include "templates/gate.hpp"

namespace {

using game::MarrowbyUtils::MBGate;

// Canvas pixels of the panel's boxes, inside their outlines: the panel (640 x 820) is centred
// on the 720 x 1280 canvas, so its art's (0, 0) is at (40, 230).
struct Box {
  int x0, y0, x1, y1;
  bool holds(const Box& ink) const { return ink.x0 >= x0 && ink.x1 <= x1 && ink.y0 >= y0 && ink.y1 <= y1; }
};
constexpr Box kAnswerBox{235, 425, 485, 515};  // the art's box at x 190..450, y 190..290
constexpr Box kTitleStrip{95, 279, 625, 395};  // the art's strip at x 50..590, y 44..170
constexpr int kCloseButtonLeft = 590;          // the close button overlaps the strip's corner

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.x0 << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
}

struct GatePanelTest : ::testing::Test {
  engine::World world{config()};
  engine::RenderService* service = nullptr;
  MBGate* gate = nullptr;

  static engine::WorldConfig config() {
    engine::WorldConfig c;
    c.resourceRoot = BT_ASSETS_DIR;
    c.seed = 3;
    return c;
  }
  GatePanelTest() {
    engine::log::setQuiet(true);
    service = &world.addService(std::make_unique<engine::RenderService>(world, engine::RenderDevice::create(),
                                                                        std::string(BT_ASSETS_DIR) + "/fonts"));
    scenes::registerGateTemplate(world);
    gate = world.templates().create(MBGate::TEMPLATE)->getComponent<MBGate>();
    world.step(1.0f / 60);
  }

  std::vector<uint8_t> draw() {
    world.step(1.0f / 60);
    return service->device()->readPixels();
  }
  /// Where `text` in `label` puts ink: the bounds of the pixels it changes.
  Box ink(engine::Label& label, const std::string& text) {
    label.text = "";
    const std::vector<uint8_t> without = draw();
    label.text = text;
    const std::vector<uint8_t> with = draw();
    const int width = service->device()->width();
    Box b{1 << 20, 1 << 20, -1, -1};
    for (size_t i = 0; i < with.size(); i += 4) {
      if (std::equal(with.begin() + long(i), with.begin() + long(i) + 3, without.begin() + long(i))) continue;
      const int x = int(i / 4) % width, y = int(i / 4) / width;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
    return b;
  }
};

TEST_F(GatePanelTest, EverySumAndItsAnswerSitInsideTheAnswerBoxSideBySide) {
  ASSERT_TRUE(gate->task && gate->result);
  std::vector<game::MarrowbyUtils::Sum> sums = game::MarrowbyUtils::SceneGateSums();
  for (const auto& sum : game::MarrowbyUtils::ResourceGateSums()) sums.push_back(sum);
  for (const auto& sum : sums) {
    gate->result->text = "";
    const Box task = ink(*gate->task, sum.task);
    EXPECT_TRUE(kAnswerBox.holds(task)) << sum.task << " at " << task << ", the box " << kAnswerBox;
    const Box result = ink(*gate->result, sum.result);
    EXPECT_TRUE(kAnswerBox.holds(result)) << sum.result << " at " << result;
    EXPECT_GT(result.x0, task.x1) << sum.result << " overlaps " << sum.task;
  }
}

TEST_F(GatePanelTest, HeadlineAndQuestionFitTheirStripInEveryLanguage) {
  engine::GameObject* question = gate->gameObject().findChild("Question");
  ASSERT_TRUE(gate->headline && question);
  auto* questionLabel = question->getComponent<engine::Label>();
  ASSERT_NE(questionLabel, nullptr);
  game::Language& language = game::Language::Of(world);
  for (const std::string& code : language.supportedLanguages) {
    language.SetCurrent(code);
    ASSERT_TRUE(language.LoadTranslations(world.resources())) << code;
    const Box headline = ink(*gate->headline, language.GetText("gate.headline"));
    EXPECT_TRUE(kTitleStrip.holds(headline)) << code << " headline at " << headline;
    EXPECT_LT(headline.x1, kCloseButtonLeft) << code << " headline under the close button";
    const Box asked = ink(*questionLabel, language.GetText("gate.question"));
    EXPECT_TRUE(kTitleStrip.holds(asked)) << code << " question at " << asked;
    EXPECT_GT(asked.y0, headline.y1) << code << ": the question runs into the headline";
  }
}

}  // namespace
