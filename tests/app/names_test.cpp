// The event and scene names are the game's vocabulary: the code that dispatches an event and the
// code that listens for it, the code that loads a scene and the code that builds it, meet only
// on its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "engine/scene/world.hpp"
#include "framework/event_dispatcher.hpp"

namespace {

namespace events = game::EventTypes;
namespace scenes = game::SceneNames;

// Two events that shared a name would wake each other's listeners: a score update would also
// end the run. Each listener of an event in EventTypes::All hears its own event, once, and no other.
TEST(Names, EachEventReachesOnlyItsOwnListeners) {
  fw::EventDispatcher dispatcher;
  constexpr size_t kCount = std::size(events::All);
  std::vector<int> heard(kCount);
  for (size_t listener = 0; listener < kCount; ++listener)
    dispatcher.addListener(events::All[listener], &heard[listener], [&heard, listener] { ++heard[listener]; });
  for (size_t sent = 0; sent < kCount; ++sent) {
    std::fill(heard.begin(), heard.end(), 0);
    dispatcher.dispatch(events::All[sent]);
    for (size_t listener = 0; listener < kCount; ++listener)
      EXPECT_EQ(heard[listener], listener == sent ? 1 : 0) << events::All[listener] << " hearing " << events::All[sent];
  }
}

// Scenes are loaded, unloaded and looked for by name: two scenes that shared one would build
// each other, or unload the wrong one. Each of the nine loads only itself and unloads alone.
TEST(Names, EachSceneLoadsAndUnloadsOnlyItself) {
  const char* const nine[] = {scenes::Init,      scenes::Intro,   scenes::PartnerIntro,
                              scenes::StartMenu, scenes::Game,    scenes::Settings,
                              scenes::Languages, scenes::Rewards, scenes::Credits};
  engine::World world;
  std::vector<std::string> built;
  for (const char* name : nine)
    world.scenes().registerScene(name, [&built, name](engine::World&, engine::Scene&) { built.push_back(name); });
  for (const char* name : nine) {
    built.clear();
    world.scenes().loadNow(name);
    EXPECT_EQ(built, std::vector<std::string>{name});
  }
  for (size_t gone = 0; gone < std::size(nine); ++gone) {
    world.scenes().unloadNow(nine[gone]);
    for (size_t i = 0; i < std::size(nine); ++i)
      EXPECT_EQ(world.scenes().isLoaded(nine[i]), i > gone) << nine[i] << " after unloading " << nine[gone];
  }
}

}  // namespace
