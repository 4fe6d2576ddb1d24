// Steps a player takes through the real game in a GameHarness: pressing what is on screen,
// answering the grown-ups' gate, skipping the logos, starting a run from the start menu, and a profile written before launch.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/scene/game_object.hpp"
#include "screens/mb_gate_view.hpp"
#include "support/game_harness.hpp"

namespace test {

/// Presses and releases the pointer at the centre of the named object on screen.
inline void press(GameHarness& h, const std::string& name) {
  const auto at = h.app().locate(name);
  ASSERT_TRUE(at) << name << " is not on screen";
  h.app().feed(engine::mouseDown(*at));
  h.app().feed(engine::mouseUp(*at));
}

/// The grown-ups' gate of the loaded scenes, or nullptr.
inline game::MarrowbyUtils::MBGateView* gateOf(GameHarness& h) {
  engine::GameObject* o = h.world().find("ParentalGate");
  return o ? o->getComponent<game::MarrowbyUtils::MBGateView>() : nullptr;
}

/// Presses the one-digit gate's right (or a wrong) digit once it is up, then waits past the
/// 0.5 s in which the answer is judged.
inline void answerGate(GameHarness& h, bool right) {
  ASSERT_TRUE(h.runUntil([&] { return gateOf(h) && gateOf(h)->IsShown(); }, 1)) << "the gate is not up";
  const std::string correct = gateOf(h)->_correctResult;
  const std::string wrong = correct == "9" ? std::string("8") : std::to_string(std::stoi(correct) + 1);
  press(h, "Digit" + (right ? correct : wrong));
  h.seconds(0.6);
}

/// Skips the logo intro and waits for the start menu's buttons to have popped in.
inline void skipToMenu(GameHarness& h) {
  h.frames(3);
  press(h, "SkipButton");
  ASSERT_TRUE(h.runUntil([&] { return h.app().locate("PlayButton").has_value(); }, 3));
  h.seconds(1);
}

/// From the start menu: presses Play and waits for the run to begin ("Start_Game").
inline void startRun(GameHarness& h) {
  const int before = h.count("Start_Game");
  press(h, "PlayButton");
  ASSERT_TRUE(h.runUntil([&] { return h.count("Start_Game") == before + 1; }, 5));
}

/// The recorded events of the tutorial ("TUTORIAL_..."), in order.
inline std::vector<std::string> tutorialEvents(const GameHarness& h) {
  std::vector<std::string> out;
  for (const auto& e : h.events())
    if (std::string_view(e.name).starts_with("TUTORIAL_")) out.push_back(e.name);
  return out;
}

/// The tutorial's events of one whole tutorial, in the order it asks for the drags.
inline const std::vector<std::string> kWholeTutorial = {"TUTORIAL_SWIPE_LEFT",  "TUTORIAL_SWIPE_LEFT_DONE",
                                                        "TUTORIAL_SWIPE_RIGHT", "TUTORIAL_SWIPE_RIGHT_DONE",
                                                        "TUTORIAL_SWIPE_DOWN",  "TUTORIAL_SWIPE_DOWN_DONE"};

/// A harness whose profile file holds `profileJson` when the game launches.
struct ProfiledHarness {
  explicit ProfiledHarness(const std::string& profileJson, bool calm = false)
      : h(HarnessOptions{.boot = false, .calm = calm}) {
    std::ofstream(h.profilePath()) << profileJson;
    h.boot();
  }
  GameHarness h;
};

/// A profile past every first-time hint except those named true in `overrides` (JSON members
/// without the braces, e.g. "\"isFirstTip\":true,\"sessions\":1").
inline std::string veteranProfile(const std::string& overrides = "") {
  std::string p = R"({"language":"en","unlockedIntroIds":["HEAVY","ICE","STICKY","STINKY"],)"
                  R"("availableBricks":["brick_red","brick_blue","brick_yellow","brick_green","brick_orange"],)"
                  R"("isFirstSessionGamePlay":false,"isFirstSessionLottery":false,"isFirstSessionRhino":false,)"
                  R"("isTutorialRhinoButton":false,"isTutorialVillain":false,"isFirstTip":false,"isSecondip":false,)"
                  R"("sessions":3,"gameStarts":3)";
  if (!overrides.empty()) p += "," + overrides;
  return p + "}";
}

}  // namespace test
