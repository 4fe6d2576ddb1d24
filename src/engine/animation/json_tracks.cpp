/*
 * Turns JSON keys and events into the tracks that clips and poses are sampled from. The readTrack
 * overloads share one loop, readKeys, and differ only in how they check a value; readPoseTracks
 * picks the overload and defaults for each property. Types are checked before values are read, so
 * a malformed key or event costs a warning and that entry alone.
 */
#include "engine/animation/json_tracks.hpp"

#include "engine/core/log.hpp"

namespace engine::detail {

using nlohmann::json;

// Writes out only after every element has been checked, so a failed read leaves it as it was.
bool readVec3(const json& j, Vec3& out, bool uniform, float defaultZ) {
  if (uniform && j.is_number()) {
    const float v = j.get<float>();
    out = {v, v, v};
    return true;
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  for (const auto& c : j)
    if (!c.is_number()) return false;
  // With a defaultZ of 1, [2, 3] becomes (2, 3, 1).
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defaultZ};
  return true;
}

// An unknown name leaves out unchanged, which lets readKeys fall back to the linear curve it set
// beforehand.
bool readCurve(const json& j, Curve& out) {
  if (!j.is_string()) return false;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "linear") out = Curve::Linear;
  else if (s == "stepped")
    out = Curve::Stepped;
  else if (s == "easeIn")
    out = Curve::EaseIn;
  else if (s == "easeOut")
    out = Curve::EaseOut;
  else if (s == "easeInOut")
    out = Curve::EaseInOut;
  else
    return false;
  return true;
}

namespace {
template <class T, class ReadValue>
void readKeys(const json& keys, KeyTrack<T>& out, const std::string& where, ReadValue readValue) {
  if (!keys.is_array()) {
    log::warning(where + ": keys must be an array");
    return;
  }
  for (const auto& k : keys) {
    if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("v")) {
      log::warning(where + ": a key needs \"t\" (seconds) and \"v\"");
      continue;
    }
    T value{};
    // A bad value drops the key, whereas a bad curve below only costs the easing and keeps the
    // key.
    if (!readValue(k["v"], value)) {
      log::warning(where + ": bad key value " + k["v"].dump());
      continue;
    }
    Curve curve = Curve::Linear;
    if (k.contains("curve") && !readCurve(k["curve"], curve))
      log::warning(where + ": unknown curve " + k["curve"].dump() + ", using linear");
    out.add(k["t"].get<float>(), value, curve);
  }
}
}  // namespace

void readTrack(const json& keys, KeyTrack<float>& out, const std::string& where) {
  readKeys(keys, out, where, [](const json& v, float& o) {
    if (!v.is_number()) return false;
    o = v.get<float>();
    return true;
  });
}

void readTrack(const json& keys, KeyTrack<Vec3>& out, const std::string& where, bool uniform, float defaultZ) {
  readKeys(keys, out, where, [&](const json& v, Vec3& o) { return readVec3(v, o, uniform, defaultZ); });
}

void readTrack(const json& keys, KeyTrack<bool>& out, const std::string& where) {
  readKeys(keys, out, where, [](const json& v, bool& o) {
    // Strict on purpose of type: 0 and 1 are not accepted as false and true.
    if (!v.is_boolean()) return false;
    o = v.get<bool>();
    return true;
  });
}

void readPoseTracks(const json& j, PoseTracks& out, const std::string& where) {
  // Position is added to the rest pose, so a missing z is 0; scale multiplies it, so a missing z
  // is 1 and one number scales all three axes. An absent member leaves its track untouched, and a
  // track left empty is not applied by the animator.
  if (j.contains("position")) readTrack(j["position"], out.position, where + ".position", false, 0.0f);
  if (j.contains("rotation")) readTrack(j["rotation"], out.rotation, where + ".rotation");
  if (j.contains("scale")) readTrack(j["scale"], out.scale, where + ".scale", true, 1.0f);
  if (j.contains("alpha")) readTrack(j["alpha"], out.alpha, where + ".alpha");
}

void readEvents(const json& j, std::vector<AnimationEvent>& out, const std::string& where) {
  if (!j.is_array()) {
    log::warning(where + ": events must be an array");
    return;
  }
  for (const auto& e : j) {
    if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("name") || !e["name"].is_string()) {
      log::warning(where + ": an event needs \"t\" (seconds) and \"name\"");
      continue;
    }
    // Appends in file order without sorting; for animator states AnimatorController::finish sorts
    // by time afterwards.
    out.push_back({e["t"].get<float>(), e["name"].get<std::string>()});
  }
}

}  // namespace engine::detail
