// The event and scene names are the game's vocabulary: screens, scene data and other builds of
// the game meet on the exact text, mixed case and odd spellings included, so each is pinned
// here as text, not through the constant that holds it.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "app/event_types.hpp"
#include "app/scene_names.hpp"

namespace {

namespace events = game::EventTypes;
namespace scenes = game::SceneNames;

// A row pairs a constant with the text it must hold, and its place must match the same index in
// events::All. A new event therefore needs a row at its table position and a change to both counts
// of 42.
TEST(Names, TheFortyTwoEventNamesInTableOrder) {
  // The text cannot be derived from the constant's name: START_GAME holds Start_Game, and
  // BabyGameended holds BABY_GAME_Ended.
  const std::pair<const char*, const char*> pinned[] = {
      {events::INIT_USER, "INIT_USER"},
      {events::INIT_LANGUAGES, "INIT_LANGUAGES"},
      {events::INIT_CONFIG, "INIT_CONFIG"},
      {events::CHANGE_LANGUAGE, "CHANGE_LANGUAGE"},
      {events::RESET_USER, "RESET_USER"},
      {events::UPDATE_SCORE, "UPDATE_SCORE"},
      {events::FREEZE_ALL, "FREEZE_ALL"},
      {events::SPAWN_RHINO, "SPAWN_RHINO"},
      {events::DEDUCT_LIFE, "DEDUCT_LIFE"},
      {events::GAME_OVER, "GAME_OVER"},
      {events::GAMEOVER_ANIMATION_FINISHED, "GAMEOVER_ANIMATION_FINISHED"},
      {events::BRICK_DROPPED, "BRICK_DROPPED"},
      {events::OPPONENT_LOOSE, "OPPONENT_LOOSE"},
      {events::CAMERA_ZOOM_DEFAULT, "CAMERA_ZOOM_DEFAULT"},
      {events::SHOW_INTRO, "SHOW_INTRO"},
      {events::NEW_HIGHSCORE, "NEW_HIGHSCORE"},
      {events::COUNT_UP_DONE, "COUNT_UP_DONE"},
      {events::WAIT_FOR_SCORE, "WAIT_FOR_SCORE"},
      {events::SHOW_LOTTERY, "SHOW_LOTTERY"},
      {events::OPPONENT_CLICKED, "OPPONENT_CLICKED"},
      {events::RELOAD_SCENE, "RELOAD_SCENE"},
      {events::Home, "Home"},
      {events::START_GAME, "Start_Game"},
      {events::EnableGameOverCharacter, "Enable_GameOver_Character"},
      {events::PullMud, "Pull_Mud"},
      {events::PicMudThrower, "Pic_Mud_Thrower"},
      {events::UpdateMileStonePosition, "Update_Mile_Stone_Position"},
      {events::CameraArrivedToTarget, "Camera_Arrived_To_Target"},
      {events::CameraStartMotionToTarget, "Camera_Start_Motion_To_Target"},
      {events::TriggerVillain, "TRIGGER_VILLAIN"},
      {events::BabyGameStarted, "BABY_GAME_STARTED"},
      {events::BabyGameended, "BABY_GAME_Ended"},
      {events::BabyGamePaused, "BABY_GAME_Paused"},
      {events::RESET_CAM_POS, "RESET_CAM_POS"},
      {events::PLAY_SOUND_EFFECT, "Play_Sound_Effect"},
      {events::TUTORIAL_WELCOME, "TUTORIAL_WELCOME"},
      {events::TUTORIAL_SWIPE_LEFT, "TUTORIAL_SWIPE_LEFT"},
      {events::TUTORIAL_SWIPE_LEFT_DONE, "TUTORIAL_SWIPE_LEFT_DONE"},
      {events::TUTORIAL_SWIPE_RIGHT, "TUTORIAL_SWIPE_RIGHT"},
      {events::TUTORIAL_SWIPE_RIGHT_DONE, "TUTORIAL_SWIPE_RIGHT_DONE"},
      {events::TUTORIAL_SWIPE_DOWN, "TUTORIAL_SWIPE_DOWN"},
      {events::TUTORIAL_SWIPE_DOWN_DONE, "TUTORIAL_SWIPE_DOWN_DONE"},
  };
  ASSERT_EQ(std::size(pinned), 42u);
  // An assertion that ends the test, because the loop indexes All by the size of pinned and would
  // read past the end of a shorter table.
  ASSERT_EQ(std::size(events::All), std::size(pinned));
  std::set<std::string> distinct;
  for (size_t i = 0; i < std::size(pinned); ++i) {
    // Compares characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(pinned[i].first, pinned[i].second);
    // Ties the table slot to the text. Two swapped entries in All fail here at both positions,
    // while the check above still passes.
    EXPECT_STREQ(events::All[i], pinned[i].second) << "table position " << i;
    distinct.insert(pinned[i].second);
  }
  // The set drops duplicates, so two events that shared one text would give 41, and a listener for
  // one would also hear the other.
  EXPECT_EQ(distinct.size(), 42u);
  EXPECT_EQ(distinct.count("home"), 0u);  // "Home" only: names are compared exactly
}

// Works like the event test, with the numbers in the texts running from 01 to 09 in table order.
// Here too name and text can differ: Rewards holds 08_Reward.
TEST(Names, TheNineSceneNamesInTableOrder) {
  const std::pair<const char*, const char*> pinned[] = {
      {scenes::Init, "01_Init"},       {scenes::Intro, "02_Intro"},       {scenes::PartnerIntro, "03_PartnerIntro"},
      {scenes::StartMenu, "04_StartMenu"}, {scenes::Game, "05_Game"},     {scenes::Settings, "06_Settings"},
      {scenes::Languages, "07_Languages"}, {scenes::Rewards, "08_Reward"}, {scenes::Credits, "09_Credits"},
  };
  // The loop below runs over the rows above, so a scene added to the table needs a row there as
  // well as a new count here.
  ASSERT_EQ(std::size(scenes::All), 9u);
  for (size_t i = 0; i < std::size(pinned); ++i) {
    EXPECT_STREQ(pinned[i].first, pinned[i].second);
    EXPECT_STREQ(scenes::All[i], pinned[i].second) << "table position " << i;
  }
}

}  // namespace
