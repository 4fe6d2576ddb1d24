// The shipped context's pairs of views and mediators, read back from the context itself and
// held against the wiring table: every pair is one of the table's, with the table's mediator,
// and they are made in the table's order. Pairs of screens not built yet are simply absent.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/singleton.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "root/game_context.hpp"

namespace {

// The wiring table, in its order: view, then mediator (the odd spellings are the table's own).
const std::vector<std::string> kWiringTable = {
    "InitView InitMediator",
    "IntroView IntroMediator",
    "GamePlayView GamePlayMediator",
    "SkyView SkyMediator",
    "StartView StartMediator",
    "SettingsView SettingsMediator",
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
    "TutorialView TutorialMediator",
    "TutorialBrickView TutorialBrickMediator",
    "TutorialLotteryView TutorialLotteryMediator",
    "TutorialPowerBarView TutorialPowerBarMediator",
    "BackgroundMusicView BackgroundMusicMediator",
    "VideoPlayerView VideoPlayerMediator",
};

// "game::InitView" -> "InitView".
std::string className(const std::type_index& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  const auto colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

TEST(Wiring, TheContextPairsViewsAndMediatorsAsTheTableDoesAndInItsOrder) {
  game::Singleton::ResetAll();
  engine::World world;
  auto context = std::make_unique<game::GameContext>(world);
  context->start();
  const auto& mappings = context->mediators().mappings();
  ASSERT_GE(mappings.size(), 20u);
  size_t next = 0;  // the table row after the last pair found
  for (const auto& m : mappings) {
    const std::string pair = className(m.view) + " " + className(m.mediator);
    size_t row = next;
    while (row < kWiringTable.size() && kWiringTable[row] != pair) ++row;
    EXPECT_LT(row, kWiringTable.size()) << pair << " is not in the table, or comes out of its order";
    if (row < kWiringTable.size()) next = row + 1;
  }
  context.reset();
  game::Singleton::ResetAll();
  game::Language::ResetInstance();
}

}  // namespace
