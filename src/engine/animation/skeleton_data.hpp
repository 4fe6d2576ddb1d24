// Skeleton data: the named parts of a character (child objects found by name under the
// object that plays it) with their set-up pose, and named animations keying those parts.
// Shared, read-only, by every SkeletonAnimation that plays it.
//
// JSON format (seconds, local units of the part's parent, degrees):
//   {
//     "parts": [
//       { "name": "body" },                                   // set-up pose: as found in the scene
//       { "name": "eyes_closed",
//         "setup": { "position": [0, 0.12], "rotation": 0, "scale": [1, 1], "visible": false, "alpha": 1 } }
//     ],
//     "animations": {
//       "blink": {
//         "duration": 1.2,                                     // optional: default the last key's time
//         "parts": {
//           "eyes_open":   { "visible": [ { "t": 0, "v": true }, { "t": 1.0, "v": false }, { "t": 1.1, "v": true } ] },
//           "eyes_closed": { "visible": [ { "t": 0, "v": false }, { "t": 1.0, "v": true }, { "t": 1.1, "v": false } ] },
//           "body": {
//             "position": [ { "t": 0, "v": [0, 0] }, { "t": 0.6, "v": [0, 0.1], "curve": "easeInOut" }, { "t": 1.2, "v": [0, 0] } ],
//             "rotation": [ { "t": 0, "v": 0 }, { "t": 0.6, "v": 5, "curve": "stepped" } ],
//             "scale":    [ { "t": 0, "v": 1 }, { "t": 0.6, "v": [1.1, 0.9] } ],
//             "alpha":    [ { "t": 0, "v": 1 } ]
//           }
//         },
//         "events": [ { "t": 0.5, "name": "throw" } ]
//       }
//     }
//   }
// Keyed values are relative to the set-up pose: position adds, rotation adds, scale
// multiplies; "visible" switches the part object on and off (stepped); "alpha" goes through
// the alpha writer. A key's "curve" ("linear" default, "stepped", "easeIn", "easeOut",
// "easeInOut") shapes the segment up to the next key. Parts an animation does not key stay in
// their set-up pose while it plays.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.hpp"

namespace engine {

class Resources;

/// A local transform plus the plain values a part can have.
struct PartPose {
  Vec3 position{};
  float rotation = 0;  ///< degrees about z
  Vec3 scale = Vec3::one();
  bool visible = true;
  float alpha = 1;
};

struct SkeletonPart {
  std::string name;               ///< a descendant's object name
  std::optional<PartPose> setup;  ///< none: the pose the part has when the animation binds to it
};

struct SkeletonChannel {
  int part = -1;  ///< index into SkeletonData::parts
  PoseTracks pose;
  KeyTrack<bool> visible;

  float endTime() const { return std::max(pose.endTime(), visible.endTime()); }
};

struct SkeletonAnimationClip {
  std::string name;
  float duration = 0;  ///< seconds at rate 1
  std::vector<SkeletonChannel> channels;
  std::vector<AnimationEvent> events;  ///< sorted by time

  /// The channel keying `part`, created on first use (for building in code).
  SkeletonChannel& channel(int part);
};

struct SkeletonData {
  std::vector<SkeletonPart> parts;
  std::vector<SkeletonAnimationClip> animations;

  /// Adds a part and returns its index.
  int addPart(std::string name, std::optional<PartPose> setup = std::nullopt);
  int findPart(std::string_view name) const;  ///< -1 when absent
  /// Adds an animation; a duration of 0 is taken from its last key when finish() runs.
  SkeletonAnimationClip& addAnimation(std::string name, float duration = 0);
  const SkeletonAnimationClip* findAnimation(std::string_view name) const;
  /// Sorts events and fills in missing durations; call after building in code.
  void finish();

  /// Parses the format above; bad members are logged (prefixed with `where`) and skipped.
  /// Nothing when the text is not a JSON object.
  static std::optional<SkeletonData> fromJson(const nlohmann::json& j, const std::string& where = "skeleton");
  static std::optional<SkeletonData> fromJsonText(std::string_view text, const std::string& where = "skeleton");
};

/// Loads "<path>.json" from the resource folder; null (and a warning) when missing or broken.
std::shared_ptr<const SkeletonData> loadSkeletonData(const Resources& resources, const std::string& path);

}  // namespace engine
