// Internal: reading keyframe tracks and events from JSON, shared by the skeleton and animator
// loaders. Bad entries log a warning (prefixed with `where`) and are skipped.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/keyframes.hpp"

namespace engine::detail {

/// [x, y] or [x, y, z]; a single number n gives (n, n, n) when `uniform` (scales).
bool readVec3(const nlohmann::json& j, Vec3& out, bool uniform, float defaultZ);
bool readCurve(const nlohmann::json& j, Curve& out);

void readTrack(const nlohmann::json& keys, KeyTrack<float>& out, const std::string& where);
void readTrack(const nlohmann::json& keys, KeyTrack<Vec3>& out, const std::string& where, bool uniform, float defaultZ);
void readTrack(const nlohmann::json& keys, KeyTrack<bool>& out, const std::string& where);
/// "position", "rotation", "scale", "alpha" members of `j`.
void readPoseTracks(const nlohmann::json& j, PoseTracks& out, const std::string& where);
void readEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out, const std::string& where);

}  // namespace engine::detail
