// The names of every event on the shared dispatcher. The value is the event; some constants are
// spelled differently from their value ("Start_Game", "TRIGGER_VILLAIN"), and the mixed case of
// "Home" and "BABY_GAME_Ended" is part of the name. Compared as exact strings.
#pragma once

namespace game::EventTypes {

// These constants are pointers, so == against text built elsewhere compares addresses, not
// letters; compare them as strings.
inline constexpr const char* INIT_USER = "INIT_USER";
// Sent at the end of start-up and again after CHANGE_LANGUAGE, so its handler has to stand being
// run repeatedly. Its command reads the code from the user state, which must therefore be set
// before the dispatch.
inline constexpr const char* INIT_LANGUAGES = "INIT_LANGUAGES";
// Has to be fully handled before the dispatch returns: InitUserCommand goes straight on and may
// draw a new profile's bricks from the loaded tables.
inline constexpr const char* INIT_CONFIG = "INIT_CONFIG";
// Takes effect at once, but the command leaves the profile file alone: until something saves the
// user state, the choice lasts only for this run.
inline constexpr const char* CHANGE_LANGUAGE = "CHANGE_LANGUAGE";  ///< text: two-letter code
// Ends the run as well as the profile: its command resets the storage first and then asks the
// platform to quit.
inline constexpr const char* RESET_USER = "RESET_USER";
// A height of 12.7 arrives as 12. A 0 does not by itself mean the run is over, since a height of
// 0.4 floors to the same value.
inline constexpr const char* UPDATE_SCORE = "UPDATE_SCORE";  ///< int: floored height; 0 at run end
inline constexpr const char* FREEZE_ALL = "FREEZE_ALL";
inline constexpr const char* SPAWN_RHINO = "SPAWN_RHINO";
inline constexpr const char* DEDUCT_LIFE = "DEDUCT_LIFE";
inline constexpr const char* GAME_OVER = "GAME_OVER";
inline constexpr const char* GAMEOVER_ANIMATION_FINISHED = "GAMEOVER_ANIMATION_FINISHED";
inline constexpr const char* BRICK_DROPPED = "BRICK_DROPPED";  ///< object: the brick at rest
inline constexpr const char* OPPONENT_LOOSE = "OPPONENT_LOOSE";
inline constexpr const char* CAMERA_ZOOM_DEFAULT = "CAMERA_ZOOM_DEFAULT";
inline constexpr const char* SHOW_INTRO = "SHOW_INTRO";        ///< text: HEAVY, ICE, STICKY or STINKY
inline constexpr const char* NEW_HIGHSCORE = "NEW_HIGHSCORE";  ///< int: the new highscore
inline constexpr const char* COUNT_UP_DONE = "COUNT_UP_DONE";
inline constexpr const char* WAIT_FOR_SCORE = "WAIT_FOR_SCORE";
inline constexpr const char* SHOW_LOTTERY = "SHOW_LOTTERY";
inline constexpr const char* OPPONENT_CLICKED = "OPPONENT_CLICKED";
inline constexpr const char* RELOAD_SCENE = "RELOAD_SCENE";
// Case counts: "HOME" would be a different event and would not reach listeners of this one.
inline constexpr const char* Home = "Home";
// The constant is upper case but its text is not, so searching logs or data for START_GAME misses
// this event.
inline constexpr const char* START_GAME = "Start_Game";
inline constexpr const char* EnableGameOverCharacter = "Enable_GameOver_Character";
inline constexpr const char* PullMud = "Pull_Mud";
inline constexpr const char* PicMudThrower = "Pic_Mud_Thrower";
inline constexpr const char* UpdateMileStonePosition = "Update_Mile_Stone_Position";
inline constexpr const char* CameraArrivedToTarget = "Camera_Arrived_To_Target";           ///< text
inline constexpr const char* CameraStartMotionToTarget = "Camera_Start_Motion_To_Target";  ///< text
// The reverse of START_GAME: here the text is upper case and the constant is mixed.
inline constexpr const char* TriggerVillain = "TRIGGER_VILLAIN";  ///< vector: near the tower top
inline constexpr const char* BabyGameStarted = "BABY_GAME_STARTED";
// Of the three BABY_GAME texts just the started one is upper case throughout, so a name cannot be
// built from the prefix and an upper-case ending: "BABY_GAME_ENDED" matches nothing here.
inline constexpr const char* BabyGameended = "BABY_GAME_Ended";
inline constexpr const char* BabyGamePaused = "BABY_GAME_Paused";
inline constexpr const char* RESET_CAM_POS = "RESET_CAM_POS";
inline constexpr const char* PLAY_SOUND_EFFECT = "Play_Sound_Effect";
inline constexpr const char* TUTORIAL_WELCOME = "TUTORIAL_WELCOME";
// Its text also begins that of its _DONE partner, so a prefix test would take the two for one
// event. The other swipes are paired the same way.
inline constexpr const char* TUTORIAL_SWIPE_LEFT = "TUTORIAL_SWIPE_LEFT";
inline constexpr const char* TUTORIAL_SWIPE_LEFT_DONE = "TUTORIAL_SWIPE_LEFT_DONE";
inline constexpr const char* TUTORIAL_SWIPE_RIGHT = "TUTORIAL_SWIPE_RIGHT";
inline constexpr const char* TUTORIAL_SWIPE_RIGHT_DONE = "TUTORIAL_SWIPE_RIGHT_DONE";
inline constexpr const char* TUTORIAL_SWIPE_DOWN = "TUTORIAL_SWIPE_DOWN";
// The array below is filled by hand: code that walks it misses a new constant until that is listed
// there too, at the matching place to keep table order.
inline constexpr const char* TUTORIAL_SWIPE_DOWN_DONE = "TUTORIAL_SWIPE_DOWN_DONE";

/// Every event name, in table order (tests and tools walk it).
inline constexpr const char* All[] = {INIT_USER,
                                      INIT_LANGUAGES,
                                      INIT_CONFIG,
                                      CHANGE_LANGUAGE,
                                      RESET_USER,
                                      UPDATE_SCORE,
                                      FREEZE_ALL,
                                      SPAWN_RHINO,
                                      DEDUCT_LIFE,
                                      GAME_OVER,
                                      GAMEOVER_ANIMATION_FINISHED,
                                      BRICK_DROPPED,
                                      OPPONENT_LOOSE,
                                      CAMERA_ZOOM_DEFAULT,
                                      SHOW_INTRO,
                                      NEW_HIGHSCORE,
                                      COUNT_UP_DONE,
                                      WAIT_FOR_SCORE,
                                      SHOW_LOTTERY,
                                      OPPONENT_CLICKED,
                                      RELOAD_SCENE,
                                      Home,
                                      START_GAME,
                                      EnableGameOverCharacter,
                                      PullMud,
                                      PicMudThrower,
                                      UpdateMileStonePosition,
                                      CameraArrivedToTarget,
                                      CameraStartMotionToTarget,
                                      TriggerVillain,
                                      BabyGameStarted,
                                      BabyGameended,
                                      BabyGamePaused,
                                      RESET_CAM_POS,
                                      PLAY_SOUND_EFFECT,
                                      TUTORIAL_WELCOME,
                                      TUTORIAL_SWIPE_LEFT,
                                      TUTORIAL_SWIPE_LEFT_DONE,
                                      TUTORIAL_SWIPE_RIGHT,
                                      TUTORIAL_SWIPE_RIGHT_DONE,
                                      TUTORIAL_SWIPE_DOWN,
                                      TUTORIAL_SWIPE_DOWN_DONE};

}  // namespace game::EventTypes
