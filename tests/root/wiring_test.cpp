// The shipped context's pairs of views and mediators, read back from the context itself and
// held against the list below (kWiringTable): every pair is one of the list's, with the list's
// mediator, and they are made in the list's order. Pairs of screens not built yet are simply absent.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/singleton.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "app/scene_names.hpp"
#include "framework/view.hpp"
#include "root/game_context.hpp"
#include "support/game_harness.hpp"

namespace {

// Every pair the game wires, in order: view, then mediator. The odd spellings (Decotarion,
// Bucketcharacter) are the class names the scene data uses, so they stay as written.
const std::vector<std::string> kWiringTable = {
    "InitView InitMediator",
    "IntroView IntroMediator",
    "GamePlayView GamePlayMediator",
    "SkyView SkyMediator",
    "StartView StartMediator",
    "SettingsView SettingsMediator",
    "ParentsCornerView ParentsCornerMediator",
    "LanguagesView LanguagesMediator",
    "GameOverView GameOverMediator",
    "LotteryView LotteryMediator",
    "SoundButtonView SoundButtonMediator",
    "PauseView PauseMediator",
    "TipsView TipsMediator",
    "CrossPromoView CrossPromoMediator",
    "BabyCharacterView BabyCharacterMediator",
    "MoreAppsView MoreAppsMediator",
    "GameCameraView GameCameraMediator",
    "DispenserView DispenserMediator",
    "VillainView VillainMediator",
    "EvilControllerView EvilControllerMediator",
    "ScoreView ScoreMediator",
    "LivesView LivesMediator",
    "MilestoneView MilestoneMediator",
    "HeroMeterView HeroMeterMediator",
    "CounterView CounterMediator",
    "HighscoreView HighscoreMediator",
    "DecorationView DecotarionMediator",
    "SleepingBabyView SleepingBabyMediator",
    "GameOverCharactersView GameOverCharactersMediator",
    "HomeCharacterView HomeCharacterMediator",
    "LandscapeView LandscapeMediator",
    "MudThrowerView MudThrowerMediator",
    "BucketcharacterView BucketCharacterMediator",
    "IntrosView IntrosMediator",
    "RewardsTowerView RewardsTowerMediator",
    "AlbumView AlbumMediator",
    "TutorialView TutorialMediator",
    "TutorialBrickView TutorialBrickMediator",
    "TutorialLotteryView TutorialLotteryMediator",
    "TutorialPowerBarView TutorialPowerBarMediator",
    "BackgroundMusicView BackgroundMusicMediator",
    "VideoPlayerView VideoPlayerMediator",
};

// Views the game pairs with no mediator: the second logo intro runs itself.
const std::set<std::string> kViewsWithoutMediator = {"PartnerIntroView"};

// "game::InitView" -> "InitView".
std::string className(const std::type_index& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  const auto colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

TEST(Wiring, TheContextPairsViewsAndMediatorsAsTheTableDoesAndInItsOrder) {
  engine::World world;
  auto context = std::make_unique<game::GameContext>(world);
  context->start();
  const auto& mappings = context->mediators().mappings();
  size_t next = 0;  // the kWiringTable entry after the last pair found
  for (const auto& m : mappings) {
    const std::string pair = className(m.view) + " " + className(m.mediator);
    size_t row = next;
    while (row < kWiringTable.size() && kWiringTable[row] != pair) ++row;
    EXPECT_LT(row, kWiringTable.size()) << pair << " is not in the table, or comes out of its order";
    if (row < kWiringTable.size()) next = row + 1;
  }
  context.reset();
}

// Every view placed in every scene the game builds has the mediator kWiringTable pairs it with:
// one without would sit on screen and answer nothing. Each scene is built on top of "01_Init"
// (which makes the context), as the game loads them.
TEST(Wiring, EveryViewInEveryBuiltSceneHasTheTablesMediator) {
  test::GameHarness game;
  game.frames(2);
  fw::Context* context = game.context();
  ASSERT_NE(context, nullptr);
  auto tableMediator = [](const std::string& view) -> std::string {
    for (const std::string& row : kWiringTable)
      if (row.rfind(view + " ", 0) == 0) return row.substr(view.size() + 1);
    return "";
  };
  std::set<std::string> seen;
  const std::vector<const char*> scenes = {game::SceneNames::Init,         game::SceneNames::Intro,
                                           game::SceneNames::PartnerIntro, game::SceneNames::StartMenu,
                                           game::SceneNames::Game,         game::SceneNames::Settings,
                                           game::SceneNames::Languages,    game::SceneNames::Rewards,
                                           game::SceneNames::Credits,      game::SceneNames::ParentsCorner,
                                           game::SceneNames::Goodbye,      game::SceneNames::Album};
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    // Looked at as soon as it is built: an intro hands over to the next scene by itself.
    if (!game.loaded(scene)) game.world().scenes().loadNow(scene);
    engine::Scene* built = game.world().scenes().find(scene);
    ASSERT_NE(built, nullptr);
    for (engine::GameObject* root : built->roots()) {
      for (fw::View* view : root->getComponentsInChildren<fw::View>(true)) {
        const std::string name = className(typeid(*view));
        seen.insert(name);
        if (kViewsWithoutMediator.count(name)) {
          EXPECT_EQ(view->mediator(), nullptr) << name;
          continue;
        }
        const std::string wanted = tableMediator(name);
        EXPECT_NE(wanted, "") << name << " on " << view->gameObject().name() << " is not in the table";
        const bool mapped = std::any_of(context->mediators().mappings().begin(), context->mediators().mappings().end(),
                                        [&](const auto& m) { return m.view == typeid(*view); });
        EXPECT_TRUE(mapped) << name << " has no mediator in the context";
        if (!view->gameObject().activeInHierarchy()) continue;  // it registers when it first wakes
        ASSERT_NE(view->mediator(), nullptr) << name << " on " << view->gameObject().name() << " has no mediator";
        const auto& mediator = *view->mediator();
        EXPECT_EQ(className(typeid(mediator)), wanted) << name;
      }
    }
    if (std::string(scene) != game::SceneNames::Init) game.world().scenes().unloadNow(scene);
    game.frames(1);
  }
  EXPECT_GE(seen.size(), 20u) << "the scenes place the views of most of the table";
}

}  // namespace
