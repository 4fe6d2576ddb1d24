// The grown-ups' gate in both forms and the promotion button, on a small world with the device's
// address opener recorded: only a right digit opens anything, once, and only while the gate that
// asked is still there.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/device_settings.hpp"
#include "engine/app/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/button.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "screens/mb_gate.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/mb_promo_button.hpp"
#include "support/frame.hpp"

namespace {

using game::MarrowbyUtils::MBGate;
using game::MarrowbyUtils::MBGateView;
using game::MarrowbyUtils::MBPromoButton;

using testing_support::kFrame;
// The one address given to both kinds of gate, so a test can compare what the platform recorded
// with what was asked for.
constexpr const char* kShop = "https://store.example/publisher";

// The world is a member and is built from the seed first; the constructor's body then adds the
// services and the gate's template to it. Tests read the right answer from the gate itself, so
// none of them depends on which sum the seed brings. Time moves only through `step`, which makes
// the half second of judging exact to a frame.
class GateTest : public ::testing::Test {
 protected:
  explicit GateTest(uint64_t seed = 7) : world(config(seed)) {
    input = &world.addService(std::make_unique<engine::Input>(world.clock()));
    platform = &world.addService(std::make_unique<engine::Platform>("en"));
    platform->setHeadless(true);
    world.addService(std::make_unique<engine::TweensB>(world));
    // This template sets only the headline and the task. A test that looks at the typed digit or
    // at the keys adds those to the gate after creating it.
    world.templates().add(MBGate::TEMPLATE, [](engine::World& w, engine::GameObject* parent) {
      engine::GameObject& o = w.createObject(MBGate::TEMPLATE, parent);
      auto& gate = o.addComponent<MBGate>();
      gate.headline = &w.createObject("Headline", &o).addComponent<engine::Label>();
      gate.task = &w.createObject("Task", &o).addComponent<engine::Label>();
      return &o;
    });
  }
  static engine::WorldConfig config(uint64_t seed) {
    engine::WorldConfig c;
    c.seed = seed;
    return c;
  }

  // Builds a gate in its resting state: root, panel and dim are all off, so a test sees that
  // showing it turns them on. Each call makes a new gate in the same world, which is why loops can
  // call it once a round.
  MBGateView& sceneGate() {
    engine::GameObject& root = world.createObject("ParentalGate");
    auto& gate = root.addComponent<MBGateView>();
    gate.container = &world.createObject("Panel", &root);
    gate.background = &world.createObject("Dim", &root);
    gate.task = &world.createObject("Task", gate.container.get()).addComponent<engine::Label>();
    gate.result = &world.createObject("Result", gate.container.get()).addComponent<engine::Label>();
    gate.container->setActive(false);
    gate.background->setActive(false);
    root.setActive(false);
    return gate;
  }
  /// Shows the gate; its decision opens the shop, as the pages and the settings do.
  void ask(MBGateView& gate) {
    engine::Ref<MBGateView> ref(&gate);
    // Decisions are counted apart from opened addresses. One decision and no address is a refusal;
    // no decision at all means the gate never answered, as when it is destroyed while judging.
    game::MarrowbyUtils::ShowGate(&gate, [this](bool allowed) {
      ++decisions;
      if (allowed) platform->openUrl(kShop);
    });
  }
  // A wrong answer that is still one digit: "4" gives "5", while "9" gives "8" because 10 would
  // need two presses.
  static std::string wrong(const std::string& right) {
    return right == "9" ? "8" : std::to_string(std::stoi(right) + 1);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Adding a half before the cut to int rounds to the nearest frame. Without it, a quotient a hair
  // under a whole number would lose a frame, and the checks close to the half second would shift.
  void seconds(double s) { step(int(s / kFrame + 0.5)); }
  // The press and the release each get a frame of their own, so the gate sees the key go down
  // before it sees it come up.
  void backKey() {
    input->feed(engine::KeyDown{engine::Key::Escape});
    step();
    input->feed(engine::KeyUp{engine::Key::Escape});
    step();
  }
  size_t opened() const { return platform->openedUrls().size(); }

  engine::World world;
  engine::Input* input = nullptr;
  engine::Platform* platform = nullptr;
  int decisions = 0;
};

TEST_F(GateTest, ShowAsksAOneDigitSum) {
  MBGateView& gate = sceneGate();
  ask(gate);
  EXPECT_TRUE(gate.IsShown());
  EXPECT_TRUE(gate.background->activeSelf());
  ASSERT_EQ(gate._tasks.size(), 5u);
  for (const auto& sum : gate._tasks) {
    ASSERT_EQ(sum.result.size(), 1u) << sum.task;
    // In "3 + 4 =" the digits stand at positions 0 and 4. Putting the text together again on the
    // next line fails any sum with a longer number or other spacing, so the two fixed positions
    // can be relied on.
    const int a = sum.task[0] - '0', b = sum.task[4] - '0';
    EXPECT_EQ(sum.task, std::to_string(a) + " + " + std::to_string(b) + " =");
    EXPECT_EQ(std::to_string(a + b), sum.result);
  }
  EXPECT_EQ(gate.task->text, gate._tasks[size_t(gate._taskIndex)].task);
  EXPECT_EQ(gate.result->text, "");
}

// If no key answers two sums of a gate, all its answers differ, and a child who keeps to one
// favourite key is right for one of the sums at most.
TEST(GateSumsTest, AKeyPressedEveryTimeAnswersAtMostOneQuestionOfAGate) {
  struct Case {
    const char* gate;
    std::vector<game::MarrowbyUtils::Sum> sums;
  };
  for (const Case& c : {Case{"scene gate", game::MarrowbyUtils::SceneGateSums()},
                        Case{"promotion gate", game::MarrowbyUtils::ResourceGateSums()}}) {
    for (int key = 0; key <= 9; ++key) {
      int answers = 0;
      for (const auto& sum : c.sums) answers += sum.result == std::to_string(key);
      EXPECT_LE(answers, 1) << c.gate << ": key " << key << " answers " << answers << " of " << c.sums.size();
    }
  }
}

// `Show` is called directly with a callback for each outcome, so the root has to be switched on
// first. Each row expects one counter at 1 and the other two at 0, which also catches an outcome
// reported twice or together with another.
TEST_F(GateTest, EachOutcomeComesOnlyFromItsOwnAnswer) {
  struct Case {
    const char* what;
    bool right, close;
    int success, failure, cancel;
  };
  for (const Case c : {Case{"right digit", true, false, 1, 0, 0}, Case{"wrong digit", false, false, 0, 1, 0},
                       Case{"close button", false, true, 0, 0, 1}}) {
    MBGateView& gate = sceneGate();
    gate.gameObject().setActive(true);
    int success = 0, failure = 0, cancel = 0;
    gate.Show([&] { ++success; }, [&] { ++failure; }, [&] { ++cancel; });
    if (c.close) {
      gate.OnCloseClick();
    } else {
      gate.OnNumberClick(c.right ? gate._correctResult : wrong(gate._correctResult));
      EXPECT_EQ(success + failure, 0) << c.what << ": judged only after half a second";
      // 0.45 s is just short of the half second and the further 0.1 s makes 0.55 s, just past it.
      // The two checks hold the delay between those marks.
      seconds(0.45);
      EXPECT_EQ(success + failure, 0) << c.what;
      seconds(0.1);
    }
    EXPECT_EQ(success, c.success) << c.what;
    EXPECT_EQ(failure, c.failure) << c.what;
    EXPECT_EQ(cancel, c.cancel) << c.what;
    EXPECT_FALSE(gate.IsShown()) << c.what;
    EXPECT_FALSE(gate.background->activeSelf()) << c.what;
  }
}

// The wrong digit is pressed at 0 s and the right one at 0.2 s; by 0.7 s the gate has decided on
// the first. The last press comes when the gate is already closed, and a whole second is left for
// any late judging to show itself.
TEST_F(GateTest, OnePressDecidesAndPressesDuringTheCheckAreIgnored) {
  MBGateView& gate = sceneGate();
  ask(gate);
  const std::string right = gate._correctResult;
  gate.OnNumberClick(wrong(right));
  seconds(0.2);
  gate.OnNumberClick(right);  // a second try inside the half second
  EXPECT_EQ(gate.result->text, wrong(right));
  seconds(0.5);
  EXPECT_EQ(opened(), 0u);
  EXPECT_EQ(decisions, 1);
  gate.OnNumberClick(right);  // after the decision, before a new showing
  seconds(1);
  EXPECT_EQ(opened(), 0u);
  EXPECT_EQ(decisions, 1);
}

TEST_F(GateTest, ARightAnswerOpensOnceEvenWhenPressedAgain) {
  MBGateView& gate = sceneGate();
  ask(gate);
  gate.OnNumberClick(gate._correctResult);
  gate.OnNumberClick(gate._correctResult);
  seconds(0.6);
  gate.OnNumberClick(gate._correctResult);
  seconds(0.6);
  // This one must stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(opened(), 1u);
  EXPECT_EQ(platform->openedUrls()[0], kShop);
}

// Five frames are well inside the half second, so the right answer is typed but not yet judged
// when the gate closes. The second of waiting afterwards covers the moment at which the judging
// would have ended. The count runs over both rounds and has to stay at zero.
TEST_F(GateTest, ClosingOrTheBackKeyDuringTheCheckOpensNothing) {
  for (bool byBackKey : {false, true}) {
    MBGateView& gate = sceneGate();
    ask(gate);
    gate.OnNumberClick(gate._correctResult);
    step(5);
    if (byBackKey) {
      backKey();
    } else {
      gate.OnCloseClick();
    }
    EXPECT_FALSE(gate.IsShown());
    seconds(1);
    EXPECT_EQ(opened(), 0u) << (byBackKey ? "back key" : "close button");
  }
}

// The gate closes on the frame the key goes down, but it still claims the key for as long as it is
// held. A page that asks `TakesBackKey` before leaving therefore needs a second press to go.
TEST_F(GateTest, TheBackKeyClosesTheGateAndStaysTheGatesWhileHeld) {
  MBGateView& gate = sceneGate();
  ask(gate);
  input->feed(engine::KeyDown{engine::Key::Escape});
  step();
  EXPECT_FALSE(gate.IsShown());
  EXPECT_EQ(decisions, 1);
  step(10);
  EXPECT_TRUE(gate.TakesBackKey()) << "the screen under the gate must not leave on the same press";
  input->feed(engine::KeyUp{engine::Key::Escape});
  step();
  EXPECT_FALSE(gate.TakesBackKey());
}

// Destroying the gate must end the pending judging without calling back: zero decisions shows that
// not even a refusal came.
TEST_F(GateTest, AGateThatGoesAwayWithItsSceneOpensNothingLater) {
  MBGateView& gate = sceneGate();
  ask(gate);
  gate.OnNumberClick(gate._correctResult);
  step(3);
  world.destroy(gate.gameObject());
  seconds(1);
  EXPECT_EQ(opened(), 0u);
  EXPECT_EQ(decisions, 0);
}

TEST_F(GateTest, ANewShowingDropsTheAnswerStillBeingJudged) {
  MBGateView& gate = sceneGate();
  int first = 0;
  gate.gameObject().setActive(true);
  // All three callbacks raise the same counter, so any outcome at all from the dropped showing
  // would be seen.
  gate.Show([&] { ++first; }, [&] { ++first; }, [&] { ++first; });
  gate.OnNumberClick(gate._correctResult);
  step(3);
  ask(gate);
  seconds(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(opened(), 0u);
  EXPECT_FALSE(gate._checkingResult) << "the new showing takes a press again";
}

TEST_F(GateTest, APressedDigitIsGreenOnlyWhenItIsRight) {
  for (bool right : {true, false}) {
    MBGateView& scene = sceneGate();
    ask(scene);
    scene.OnNumberClick(right ? scene._correctResult : wrong(scene._correctResult));
    EXPECT_EQ(scene.result->color == game::MarrowbyUtils::kRightDigitColor, right) << "scene gate, right " << right;

    engine::GameObject* o = world.templates().create(MBGate::TEMPLATE);
    auto* gate = o->getComponent<MBGate>();
    // The label is added before the first step, and the step is needed before the press: the gate
    // asks its sum then, and `correctResult` has nothing to compare with earlier.
    gate->result = &world.createObject("Result", o).addComponent<engine::Label>();
    step();
    gate->OnNumberClick(right ? gate->correctResult : wrong(gate->correctResult));
    EXPECT_EQ(gate->result->text, right ? gate->correctResult : wrong(gate->correctResult));
    EXPECT_EQ(gate->result->color == game::MarrowbyUtils::kRightDigitColor, right) << "promotion gate, right " << right;
    // Lets both gates finish judging, so nothing of this round is still pending when the next one
    // makes its own gates.
    seconds(0.6);
  }
}

TEST_F(GateTest, ASceneGateCutOffWhileJudgingAsksAgainWhenShownAgain) {
  engine::GameObject& page = world.createObject("Page");
  MBGateView& gate = sceneGate();
  // Under the page, the gate can be cut off by hiding its parent. It is not closed that way, so it
  // has to recover by itself when the page is shown again, clearing both the judging flag and the
  // typed digit.
  gate.gameObject().transform().setParent(&page.transform());
  ask(gate);
  gate.OnNumberClick(wrong(gate._correctResult));
  step(3);
  page.setActive(false);  // the judging routine stops with it
  seconds(1);
  page.setActive(true);
  step();
  EXPECT_FALSE(gate._checkingResult);
  EXPECT_EQ(gate.result->text, "");
  gate.OnNumberClick(gate._correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u) << "the gate takes a digit again";
}

// --- the gate made from "GateCanvas" -------------------------------------------------------------

MBGate& makeGate(engine::World& world) {
  engine::GameObject* o = world.templates().create(MBGate::TEMPLATE);
  auto* gate = o->getComponent<MBGate>();
  gate->shopURL = kShop;
  return *gate;
}

TEST_F(GateTest, TemplateGateOpensTheShopOnlyOnTheRightDigitAndAlwaysCloses) {
  for (bool right : {true, false}) {
    platform = &world.service<engine::Platform>();
    // Opened addresses add up over the rounds, so each round compares with the count it started
    // from.
    const size_t before = opened();
    MBGate& gate = makeGate(world);
    step();  // asks its sum before its first frame
    ASSERT_EQ(gate.tasks.size(), 4u);
    int closes = 0;
    engine::Connection c = gate.OnCloseGate.connect([&] { ++closes; });
    // `gate` is a plain reference and must not be used once the gate has closed; the `Ref` turns
    // false when its object goes and can still be asked.
    engine::Ref<MBGate> ref(&gate);
    gate.OnNumberClick(right ? gate.correctResult : wrong(gate.correctResult));
    gate.OnNumberClick(gate.correctResult);  // ignored while judging
    seconds(0.6);
    EXPECT_EQ(opened() - before, right ? 1u : 0u);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ref) << "the gate is gone after its answer";
  }
}

TEST_F(GateTest, PromotionButtonOpensOneGateAndHearsItClose) {
  engine::GameObject& page = world.createObject("Page");
  auto& button = world.createObject("Promo", &page).addComponent<MBPromoButton>();
  button.GOOGLE_PLAY_LINK = kShop;
  int closed = 0;
  engine::Connection c = button.OnClose.connect([&] { ++closed; });
  button.OpenStore();
  button.OpenStore();  // a second press while the gate is up
  step();
  ASSERT_TRUE(button.gate);
  // Two children are the button itself and one gate, so the second press added nothing.
  EXPECT_EQ(page.transform().childCount(), 2);
  EXPECT_EQ(&page.transform().children().back()->gameObject(), button.gate.get()) << "drawn on top";
  auto* gate = button.gate->getComponent<MBGate>();
  EXPECT_EQ(gate->headline->text, "Answer to continue");
  EXPECT_EQ(gate->shopURL, kShop);
  gate->OnCloseClick();
  step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened(), 0u);

  button.forceShowingGate = false;  // without its gate the button opens the store at once
  button.OpenStore();
  ASSERT_EQ(opened(), 1u);
}

// Same cut as with the scene gate, but here the page holds the gate made by the button. The right
// answer is read again after the return, since the gate may by then ask another sum.
TEST_F(GateTest, APromotionGateCutOffWhileJudgingStartsCleanWhenItsPageComesBack) {
  engine::GameObject& page = world.createObject("Page");
  auto& button = world.createObject("Promo", &page).addComponent<MBPromoButton>();
  button.GOOGLE_PLAY_LINK = kShop;
  step();
  button.OpenStore();
  step();
  ASSERT_TRUE(button.gate);
  auto* gate = button.gate->getComponent<MBGate>();
  gate->OnNumberClick(wrong(gate->correctResult));
  step(3);
  page.setActive(false);  // the page hides while the digit is judged
  seconds(1);
  page.setActive(true);
  step();
  ASSERT_TRUE(button.gate) << "nothing closed it";
  EXPECT_FALSE(gate->checkingResult);
  gate->OnNumberClick(gate->correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u) << "the gate takes a digit again";
  EXPECT_FALSE(button.gate);
}

// The button goes on answering for its gate after the gate has closed. The page has to ask
// `GateTakesBackKey` and not whether a gate exists, or one long press would close the gate and
// leave the page too.
TEST_F(GateTest, ThePromotionGateKeepsTheBackKeyThatClosedItFromThePageUnderIt) {
  engine::GameObject& page = world.createObject("Page");
  auto& button = world.createObject("Promo", &page).addComponent<MBPromoButton>();
  step();
  EXPECT_FALSE(button.GateTakesBackKey());
  button.OpenStore();
  step();
  EXPECT_TRUE(button.GateTakesBackKey());
  input->feed(engine::KeyDown{engine::Key::Escape});
  step();
  EXPECT_FALSE(button.gate && button.gate->activeInHierarchy()) << "the back key closes it";
  EXPECT_TRUE(button.GateTakesBackKey()) << "the same press is not the page's";
  step(10);
  EXPECT_TRUE(button.GateTakesBackKey()) << "while the key is held";
  input->feed(engine::KeyUp{engine::Key::Escape});
  step(2);
  EXPECT_FALSE(button.GateTakesBackKey());
}

// The device's language name goes in; the locale the button picks, its caption and the gate's
// headline are what must come out.
struct PromoCase {
  const char* systemLanguage;
  const char* locale;
  const char* button;
  const char* headline;
};

class PromoLanguageTest : public GateTest, public ::testing::WithParamInterface<PromoCase> {};

// The game's table gets a text of its own under "ui.moreapps". In the German row the button must
// show "Weitere Apps" while the game still answers "Mehr Spiele", which proves the two tables are
// apart.
TEST_P(PromoLanguageTest, LabelsItselfInTheDeviceLanguageFromItsOwnTable) {
  const PromoCase c = GetParam();
  // The game's own table, loaded as the app does; the button must leave it alone.
  game::Language& language = game::Language::Of(world);
  language.SetCurrent("de");
  language.InjectLanguage("de", {{"ui.moreapps", "Mehr Spiele"}});
  platform->setSystemLanguage(c.systemLanguage);
  MBPromoButton* made = nullptr;
  {
    engine::World::BuildScope scope(world);  // as a scene builds it: fields first, then awake
    engine::GameObject& o = world.createObject("Promo");
    made = &o.addComponent<MBPromoButton>();
    made->moreApps = &world.createObject("Caption", &o).addComponent<engine::Label>();
  }
  MBPromoButton& button = *made;
  step();
  EXPECT_EQ(button.locale, c.locale);
  EXPECT_EQ(button.moreApps->text, c.button);
  EXPECT_EQ(button.gateHeadline, c.headline);
  EXPECT_EQ(language.GetText("ui.moreapps"), "Mehr Spiele");
  EXPECT_EQ(language.supportedLanguages.size(), 14u);
}

// Icelandic stands for a language without texts, which falls back to English. The space at the end
// of the Italian headline belongs to the expected text, and trimming it would fail that row.
INSTANTIATE_TEST_SUITE_P(Devices, PromoLanguageTest,
                         ::testing::Values(PromoCase{"ChineseTraditional", "zh-Hant", "更多 App", "回答以繼續"},
                                           PromoCase{"Icelandic", "en", "More Apps", "Answer to continue"},
                                           PromoCase{"German", "de", "Weitere Apps", "Antworten, um fortzufahren"},
                                           PromoCase{"Italian", "it", "Più App", "Rispondi per continuare "},
                                           PromoCase{"French", "fr", "Plus d’applications",
                                                     "Répondez pour continuer"}));

// --- a child pressing at random ------------------------------------------------------------------

TEST_F(GateTest, RandomPressesOpenAnAddressOnlyOnTheRightDigit) {
  constexpr int kTrials = 10000;
  // The fixed seed repeats the same run on one machine. The standard leaves the distribution's
  // method to each library, so the exact counts may differ elsewhere, and the final check allows a
  // margin.
  std::mt19937 rng(20261225);
  // One gate serves all the trials, so each of them also checks that the ending before it left the
  // gate fit to be shown again.
  MBGateView& gate = sceneGate();
  int rightPresses = 0, digitPresses = 0, opens = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    ask(gate);
    const size_t before = opened();
    const int action = std::uniform_int_distribution<int>(0, 11)(rng);  // ten digits, close, back
    bool right = false;
    if (action < 10) {
      const std::string digit = std::to_string(action);
      right = digit == gate._correctResult;
      ++digitPresses;
      rightPresses += right;
      gate.OnNumberClick(digit);
      seconds(0.55);
    } else if (action == 10) {
      gate.OnCloseClick();
      step();
    } else {
      backKey();
    }
    const size_t now = opened() - before;
    // This is the strict check: each trial opens exactly one address after a right digit and none
    // after anything else. The rate at the end only measures how often luck is enough.
    ASSERT_EQ(now, right ? 1u : 0u) << "trial " << trial << " action " << action;
    opens += int(now);
    ASSERT_FALSE(gate.IsShown());
  }
  EXPECT_EQ(opens, rightPresses);
  const double passRate = double(rightPresses) / double(digitPresses);
  std::cout << "[ gate     ] a random single digit passed " << rightPresses << " of " << digitPresses << " times ("
            << passRate * 100 << " %)\n";
  RecordProperty("random_digit_pass_rate", std::to_string(passRate));
  // A random digit meets a one-digit answer once in ten. About ten in twelve trials press a digit,
  // some 8300 presses, for which the rate strays by roughly 0.003, so a margin of 0.02 does not
  // fail by chance.
  EXPECT_NEAR(passRate, 0.1, 0.02);
}

// --- the stronger form ---------------------------------------------------------------------------

TEST(StrongGateSumsTest, EveryAnswerHasTwoDigitsNoneAloneOrZeroAndNoTwoAlike) {
  const auto sums = game::MarrowbyUtils::StrongGateSums();
  std::set<std::string> answers;
  for (const auto& sum : sums) {
    int a = 0, b = 0;
    ASSERT_EQ(std::sscanf(sum.task.c_str(), "%d + %d =", &a, &b), 2) << sum.task;
    // `sscanf` returns 2 even when the text after the second number is wrong or missing, so the
    // whole line is built again and compared.
    EXPECT_EQ(sum.task, std::to_string(a) + " + " + std::to_string(b) + " =");
    EXPECT_EQ(sum.result, std::to_string(a + b));
    ASSERT_EQ(sum.result.size(), 2u) << sum.task;
    EXPECT_NE(sum.result[0], sum.result[1]) << sum.task << ": one key pressed twice would pass";
    EXPECT_EQ(sum.result.find('0'), std::string::npos) << sum.task;
    // `insert` reports false in `second` when the answer is already in the set.
    EXPECT_TRUE(answers.insert(sum.result).second) << sum.task << " shares its answer";
  }
}

TEST(GateAnswerTest, TwoDigitsAreTypedTensThenUnitsAndALeadingZeroIsNotTaken) {
  struct Press {
    const char* digit;
    bool taken;
    const char* shown;
  };
  struct Case {
    const char* what;
    int digits;
    std::vector<Press> presses;
    bool whole;
  };
  const Case cases[] = {
      {"one digit decides", 1, {{"7", true, "7"}, {"3", false, "7"}}, true},
      {"tens, then units", 2, {{"4", true, "4_"}, {"2", true, "42"}, {"9", false, "42"}}, true},
      {"a zero first is no tens digit", 2, {{"0", false, ""}, {"3", true, "3_"}, {"0", true, "30"}}, true},
      {"half typed", 2, {{"5", true, "5_"}}, false},
      {"not a digit", 2, {{"x", false, ""}, {"12", false, ""}}, false},
  };
  for (const Case& c : cases) {
    game::MarrowbyUtils::GateAnswer answer;
    answer.Ask(c.digits);
    // The presses of a row go to the same answer one after another, so each expected text is the
    // state after all presses so far. A press that is not taken must leave it alone: after "42" a
    // 9 still shows "42".
    for (const Press& p : c.presses) {
      EXPECT_EQ(answer.Press(p.digit), p.taken) << c.what << ": " << p.digit;
      EXPECT_EQ(answer.Shown(), p.shown) << c.what << ": " << p.digit;
    }
    EXPECT_EQ(answer.Whole(), c.whole) << c.what;
  }
}

// With 3 s to go, passing 1.5 s leaves 1.5 s, reported as 2. The second 1.5 s uses up the rest
// exactly, and `Pass` returns true on the call that ends it. Asking a new question in between must
// not shorten the wait.
TEST(GateAnswerTest, TheRestTakesNoKeysAndEndsAfterItsSeconds) {
  game::MarrowbyUtils::GateAnswer answer;
  answer.Ask(2);
  answer.Rest();
  EXPECT_EQ(answer.RestSecondsLeft(), 3);
  EXPECT_FALSE(answer.Press("4"));
  EXPECT_FALSE(answer.Pass(1.5f));
  EXPECT_EQ(answer.RestSecondsLeft(), 2);
  answer.Ask(2);  // a new question does not end it
  EXPECT_TRUE(answer.Resting());
  EXPECT_TRUE(answer.Pass(1.5f));
  EXPECT_FALSE(answer.Resting());
  EXPECT_EQ(answer.RestSecondsLeft(), 0);
  EXPECT_TRUE(answer.Press("4"));
}

// A child who mashes the keys: every press a key at random, until the answer is whole.
TEST(GateAnswerTest, RandomPressesPassTheStrongerFormAboutOnceInNinety) {
  constexpr int kTries = 180000;
  std::mt19937 rng(20270103);
  const auto sums = game::MarrowbyUtils::StrongGateSums();
  int passes = 0;
  for (int t = 0; t < kTries; ++t) {
    const auto& sum = sums[std::uniform_int_distribution<size_t>(0, sums.size() - 1)(rng)];
    game::MarrowbyUtils::GateAnswer answer;
    // The loop below goes on until the answer is whole and not for two presses, because a zero
    // pressed first is not taken.
    answer.Ask(2);
    while (!answer.Whole()) answer.Press(std::to_string(std::uniform_int_distribution<int>(0, 9)(rng)));
    passes += answer.Typed() == sum.result;
  }
  const double rate = double(passes) / kTries;
  std::cout << "[ gate     ] random presses passed the stronger form " << passes << " of " << kTries << " times (1 in "
            << 1 / rate << ")\n";
  RecordProperty("random_strong_gate_pass_rate", std::to_string(rate));
  // The first digit taken is one of 1 to 9 and the second one of 0 to 9, so 90 answers are equally
  // likely. Of 180000 tries about 2000 should pass; the margin is a tenth of that, 200, while
  // chance moves the count by about 45.
  EXPECT_NEAR(rate, 1.0 / 90, 0.1 / 90);
}

// The base constructor has already made the world, so this one can switch on the strong form and
// put in the two texts before any gate exists. Every gate made in these tests then asks for two
// digits.
class StrongGateTest : public GateTest {
 protected:
  StrongGateTest() {
    game::DeviceSettings::Of(world).setStrongGate(true);
    game::Language& language = game::Language::Of(world);
    // The countdown puts the seconds left in place of `${s}`, so the tests can look for "wait 3"
    // and "wait 2".
    language.InjectLanguage(language.GetCurrent(), {{"gate.question", "What is it?"}, {"gate.wait", "wait ${s}"}});
  }
  /// The scene gate with its question line and keys, as the template gives them.
  MBGateView& strongSceneGate() {
    MBGateView& gate = sceneGate();
    gate.question = &world.createObject("Question", gate.container.get()).addComponent<engine::Label>();
    for (int d = 0; d <= 9; ++d)
      gate.keys.emplace_back(
          &world.createObject("Digit" + std::to_string(d), gate.container.get()).addComponent<engine::Button>());
    return gate;
  }
  // One locked key is enough for false. An empty list gives true, so a gate needs its keys before
  // this says anything about it.
  static bool keysTakePresses(const std::vector<engine::Ref<engine::Button>>& keys) {
    for (const auto& key : keys)
      if (!key->interactable) return false;
    return true;
  }
  /// Types the two digits of `answer`.
  template <class Gate>
  static void type(Gate& gate, const std::string& answer) {
    // `answer` may be the gate's own right answer, passed by reference and read again for the
    // second digit. That holds because a new question comes only after judging, not between the
    // two presses.
    gate.OnNumberClick(answer.substr(0, 1));
    gate.OnNumberClick(answer.substr(1, 1));
  }
  // The result keeps two digits and does not begin with a zero, so both presses are taken: 42
  // gives 43, 19 gives 20 and 98 gives 97.
  static std::string wrongTwo(const std::string& right) {
    return right == "98" ? "97" : std::to_string(std::stoi(right) + 1);
  }
};

TEST_F(StrongGateTest, TheAnswerIsTwoPressesShownAsTheyAreTypedAndJudgedWhenWhole) {
  MBGateView& gate = strongSceneGate();
  ask(gate);
  ASSERT_EQ(gate._correctResult.size(), 2u);
  gate.OnNumberClick(gate._correctResult.substr(0, 1));
  EXPECT_EQ(gate.result->text, gate._correctResult.substr(0, 1) + "_");
  // Two seconds are four times the judging delay, so a half-typed answer that had started the
  // judging would show here.
  seconds(2);
  EXPECT_EQ(decisions, 0) << "half an answer is not judged";
  EXPECT_TRUE(gate.IsShown());
  gate.OnNumberClick(gate._correctResult.substr(1, 1));
  EXPECT_EQ(gate.result->text, gate._correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u);
  EXPECT_FALSE(gate.IsShown());
}

// Judging ends at 0.5 s and the rest of 3 s starts there. At 0.6 s 2.9 s are left, shown as 3; at
// 1.6 s 1.9 s are left, shown as 2; at 3.7 s the rest is over and a new question stands. Only the
// right answer at the end counts as a decision.
TEST_F(StrongGateTest, AWrongAnswerRestsTheKeysWithACountdownThenAsksAgain) {
  MBGateView& gate = strongSceneGate();
  ask(gate);
  type(gate, wrongTwo(gate._correctResult));
  seconds(0.6);
  EXPECT_EQ(decisions, 0) << "a wrong answer does not close the stronger gate";
  EXPECT_TRUE(gate.IsShown());
  EXPECT_FALSE(keysTakePresses(gate.keys));
  EXPECT_EQ(gate.question->text, "wait 3");
  seconds(1);
  EXPECT_EQ(gate.question->text, "wait 2");
  // A copy, as the gate may change its own string when it asks again.
  const std::string before = gate._correctResult;
  type(gate, before);  // pressed while resting: not taken
  seconds(0.6);
  EXPECT_EQ(opened(), 0u);
  seconds(1.5);
  EXPECT_TRUE(keysTakePresses(gate.keys));
  EXPECT_EQ(gate.question->text, "What is it?");
  EXPECT_EQ(gate.result->text, "") << "a new question";
  type(gate, gate._correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u);
  EXPECT_EQ(decisions, 1);
}

// The rest runs from 0.5 s to 3.5 s. The gate is closed and shown again at 0.6 s, and the right
// answer typed then is not taken. By 3.7 s the wait is over and the same gate accepts an answer,
// so closing is no way round the rest.
TEST_F(StrongGateTest, ClosingAndOpeningAgainDoesNotEndTheRest) {
  MBGateView& gate = strongSceneGate();
  ask(gate);
  type(gate, wrongTwo(gate._correctResult));
  seconds(0.6);
  gate.OnCloseClick();
  EXPECT_EQ(decisions, 1) << "closed: not allowed";
  ask(gate);
  EXPECT_FALSE(keysTakePresses(gate.keys));
  type(gate, gate._correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 0u);
  seconds(2.5);
  type(gate, gate._correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u);
}

TEST_F(StrongGateTest, ThePromotionGateRestsOnAWrongAnswerInsteadOfClosing) {
  MBGate& gate = makeGate(world);
  step();
  ASSERT_EQ(gate.correctResult.size(), 2u);
  for (int d = 0; d <= 9; ++d)
    gate.keys.emplace_back(&world.createObject("Key", &gate.gameObject()).addComponent<engine::Button>());
  int closes = 0;
  engine::Connection c = gate.OnCloseGate.connect([&] { ++closes; });
  engine::Ref<MBGate> ref(&gate);
  type(gate, wrongTwo(gate.correctResult));
  seconds(0.6);
  ASSERT_TRUE(ref) << "still there";
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(keysTakePresses(gate.keys));
  // With the 0.6 s before it this makes 3.6 s, just past the end of the rest at 3.5 s.
  seconds(3);
  EXPECT_TRUE(keysTakePresses(gate.keys));
  type(gate, gate.correctResult);
  seconds(0.6);
  EXPECT_EQ(opened(), 1u);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ref);
}

}  // namespace
