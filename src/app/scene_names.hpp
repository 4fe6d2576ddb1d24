// The names of the game's scenes, for the code that loads, unloads or looks for them. "01_Init"
// stays loaded for the life of the app; every other scene is loaded additively on top of it.
// The table of scenes (scenes/scene_table.hpp) pairs each name with its builder.
#pragma once

namespace game::SceneNames {

inline constexpr const char* Init = "01_Init";
inline constexpr const char* Intro = "02_Intro";
inline constexpr const char* PartnerIntro = "03_PartnerIntro";
inline constexpr const char* StartMenu = "04_StartMenu";
inline constexpr const char* Game = "05_Game";
inline constexpr const char* Settings = "06_Settings";
inline constexpr const char* Languages = "07_Languages";
inline constexpr const char* Rewards = "08_Reward";
inline constexpr const char* Credits = "09_Credits";
inline constexpr const char* ParentsCorner = "10_ParentsCorner";
/// Shown in place of the next run once the day's play time has reached its limit.
inline constexpr const char* Goodbye = "11_Goodbye";
inline constexpr const char* Album = "12_Album";  ///< the tower album, opened from the rewards tower

}  // namespace game::SceneNames
