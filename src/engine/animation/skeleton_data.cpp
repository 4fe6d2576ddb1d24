/*
 * Builds skeleton data in code or from JSON and looks up its parts and animations by name. Text is
 * parsed by fromJsonText and handed to fromJson, which reads the parts before the animations
 * because channels refer to parts by index, then calls finish() to order events and settle
 * durations. Unusable members are logged and skipped, while text that is not JSON, or whose root
 * is not an object, yields no data at all. loadSkeletonData wraps the result in a shared const
 * pointer.
 */
#include "engine/animation/skeleton_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/json_tracks.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace engine {

using nlohmann::json;

// The reference points into `channels`, so creating a channel for another part can reallocate the
// vector and leave it dangling.
SkeletonChannel& SkeletonAnimationClip::channel(int part) {
  for (auto& c : channels)
    if (c.part == part) return c;
  channels.push_back({});
  channels.back().part = part;
  return channels.back();
}

// The index is the part's position in `parts` and channels store it, so parts must not be
// reordered or removed once animations key them. Names are not checked for duplicates here.
int SkeletonData::addPart(std::string name, std::optional<PartPose> setup) {
  parts.push_back({std::move(name), setup});
  return int(parts.size()) - 1;
}

int SkeletonData::findPart(std::string_view name) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == name) return int(i);
  return -1;
}

// The reference lasts only until the next call, which may reallocate `animations`. If a name is
// added twice, findAnimation returns the first.
SkeletonAnimationClip& SkeletonData::addAnimation(std::string name, float duration) {
  animations.push_back({});
  animations.back().name = std::move(name);
  animations.back().duration = duration;
  return animations.back();
}

const SkeletonAnimationClip* SkeletonData::findAnimation(std::string_view name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

void SkeletonData::finish() {
  for (auto& a : animations) {
    // A stable sort keeps events that share a time in the order they were listed.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    // A positive duration is kept even if keys lie beyond it. Otherwise the latest key or event
    // decides: channels ending at 0.6 and an event at 0.8 give 0.8, and a clip with neither gets
    // 0.
    if (a.duration <= 0) {
      float end = 0;
      for (const auto& c : a.channels) end = std::max(end, c.endTime());
      for (const auto& e : a.events) end = std::max(end, e.time);
      a.duration = end;
    }
  }
}

namespace {
// Starts from PartPose's defaults, so a member left out keeps its default, as does a rotation,
// visible or alpha of the wrong type.
PartPose readPose(const json& j, const std::string& where) {
  PartPose p;
  if (j.contains("position") && !detail::readVec3(j["position"], p.position, false, 0.0f))
    log::warning(where + ": bad position");
  if (j.contains("rotation")) {
    if (j["rotation"].is_number()) p.rotation = j["rotation"].get<float>();
    else
      log::warning(where + ": bad rotation");
  }
  if (j.contains("scale") && !detail::readVec3(j["scale"], p.scale, true, 1.0f)) log::warning(where + ": bad scale");
  if (j.contains("visible")) {
    if (j["visible"].is_boolean()) p.visible = j["visible"].get<bool>();
    else
      log::warning(where + ": bad visible");
  }
  if (j.contains("alpha")) {
    if (j["alpha"].is_number()) p.alpha = j["alpha"].get<float>();
    else
      log::warning(where + ": bad alpha");
  }
  return p;
}
}  // namespace

std::optional<SkeletonData> SkeletonData::fromJson(const json& j, const std::string& where) {
  if (!j.is_object()) {
    log::warning(where + ": skeleton data must be a JSON object");
    return std::nullopt;
  }
  SkeletonData data;
  if (j.contains("parts") && j["parts"].is_array()) {
    for (const auto& p : j["parts"]) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        log::warning(where + ": a part needs a \"name\"");
        continue;
      }
      const auto name = p["name"].get<std::string>();
      if (data.findPart(name) >= 0) {
        log::warning(where + ": part \"" + name + "\" listed twice");
        continue;
      }
      // Stays empty without a "setup" member, which differs from an empty setup object: that one
      // gives a pose made of defaults.
      std::optional<PartPose> setup;
      if (p.contains("setup")) setup = readPose(p["setup"], where + ".parts." + name + ".setup");
      data.addPart(name, setup);
    }
  }
  if (j.contains("animations") && j["animations"].is_object()) {
    for (const auto& [name, a] : j["animations"].items()) {
      const std::string at = where + ".animations." + name;
      if (!a.is_object()) {
        log::warning(at + ": must be an object");
        continue;
      }
      // A missing or non-numeric duration becomes 0, which makes finish() derive it from the keys.
      auto& clip = data.addAnimation(name, a.contains("duration") && a["duration"].is_number()
                                               ? a["duration"].get<float>()
                                               : 0.0f);
      if (a.contains("parts") && a["parts"].is_object()) {
        for (const auto& [partName, tracks] : a["parts"].items()) {
          const int part = data.findPart(partName);
          if (part < 0) {
            log::warning(at + ": keys unknown part \"" + partName + "\"");
            continue;
          }
          auto& channel = clip.channel(part);
          detail::readPoseTracks(tracks, channel.pose, at + "." + partName);
          if (tracks.contains("visible"))
            detail::readTrack(tracks["visible"], channel.visible, at + "." + partName + ".visible");
        }
      }
      if (a.contains("events")) detail::readEvents(a["events"], clip.events, at + ".events");
    }
  }
  data.finish();
  return data;
}

std::optional<SkeletonData> SkeletonData::fromJsonText(std::string_view text, const std::string& where) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of
  // throwing.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    log::warning(where + ": not valid JSON");
    return std::nullopt;
  }
  return fromJson(j, where);
}

std::shared_ptr<const SkeletonData> loadSkeletonData(const Resources& resources, const std::string& path) {
  auto text = resources.loadText(path);
  if (!text) {
    log::warning("skeleton data not found: " + path);
    return nullptr;
  }
  auto data = SkeletonData::fromJsonText(*text, path);
  if (!data) return nullptr;
  return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace engine
