/*
 * Builds the state machine data that Animators run, either through the add methods or from JSON.
 * loadAnimatorController reads the text, fromJsonText parses it and fromJson fills the controller,
 * checks names and calls finish. Only missing text, invalid JSON or a root that is not an object
 * fails the load; smaller mistakes are skipped or replaced by defaults, so one bad entry does not
 * cost the whole controller.
 */
#include "engine/animation/animator_controller.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/json_tracks.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"

namespace engine {

using nlohmann::json;

AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
  parameters.push_back({std::move(name), AnimatorParameter::Kind::Bool, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  parameters.push_back({std::move(name), AnimatorParameter::Kind::Trigger, false});
  return *this;
}

// The reference points into the states vector, so the next addState may invalidate it. Finish
// filling in one state before adding another. Names are not checked for duplicates here, and
// findState would return the first.
AnimatorState& AnimatorController::addState(std::string name) {
  states.push_back({});
  states.back().name = std::move(name);
  return states.back();
}

int AnimatorController::findState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return int(i);
  return -1;
}

void AnimatorController::finish() {
  for (auto& s : states) {
    // The stable sort keeps events with equal times in the order they were written.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Skipping this would leave the duration at 0, and the animator would hold such a clip at its
    // first moment. Keys at 0, 0.3 and 0.4 give 0.4.
    if (s.clip && s.clip->duration <= 0) s.clip->duration = s.clip->pose.endTime();
  }
}

namespace {
// Keeps the order of the array, which matters because the animator takes the first transition that
// fits.
std::vector<AnimatorTransition> readTransitions(const json& j, const std::string& where) {
  std::vector<AnimatorTransition> out;
  if (!j.is_array()) {
    log::warning(where + ": transitions must be an array");
    return out;
  }
  for (const auto& t : j) {
    // The order of the tests matters: on a const json, [] with a missing key is undefined, so
    // contains comes first here and throughout the loader.
    if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
      log::warning(where + ": a transition needs \"to\"");
      continue;
    }
    AnimatorTransition tr;
    tr.to = t["to"].get<std::string>();
    if (t.contains("when")) {
      // The transition is kept without conditions, so unless it has an exit time it leaves after
      // one play through.
      if (!t["when"].is_array()) log::warning(where + ": \"when\" must be an array of names");
      else
        for (const auto& c : t["when"]) {
          if (!c.is_string() || c.get_ref<const std::string&>().empty()) {
            log::warning(where + ": bad condition " + c.dump());
            continue;
          }
          std::string name = c.get<std::string>();
          // "win1" becomes {win1, true} and "!win2" becomes {win2, false}.
          const bool negated = name[0] == '!';
          tr.conditions.push_back({negated ? name.substr(1) : name, !negated});
        }
    }
    if (t.contains("exitTime")) {
      // A bad value leaves exitTime empty, and the animator then chooses its default from whether
      // there are conditions.
      if (t["exitTime"].is_number()) tr.exitTime = t["exitTime"].get<float>();
      else
        log::warning(where + ": bad exitTime");
    }
    out.push_back(std::move(tr));
  }
  return out;
}

// Only reports. The animator resolves such names to -1 and never takes the transition.
void checkTargets(const AnimatorController& c, const std::vector<AnimatorTransition>& ts, const std::string& where) {
  for (const auto& t : ts) {
    if (c.findState(t.to) < 0) log::warning(where + ": transition to unknown state \"" + t.to + "\"");
    for (const auto& cond : t.conditions)
      if (c.findParameter(cond.parameter) < 0)
        log::warning(where + ": condition on undeclared parameter \"" + cond.parameter + "\"");
  }
}
}  // namespace

std::optional<AnimatorController> AnimatorController::fromJson(const json& j, const std::string& where) {
  if (!j.is_object()) {
    log::warning(where + ": animator data must be a JSON object");
    return std::nullopt;
  }
  AnimatorController c;
  if (j.contains("parameters") && j["parameters"].is_object())
    for (const auto& [name, v] : j["parameters"].items()) {
      // true or false declares a bool with that default, and "bool" one that starts false.
      // Comparing a value of another type with a string is simply false, so numbers and objects
      // end at the warning.
      if (v.is_boolean()) c.addBool(name, v.get<bool>());
      else if (v == "trigger")
        c.addTrigger(name);
      else if (v == "bool")
        c.addBool(name);
      else
        log::warning(where + ": parameter \"" + name + "\" must be true, false, \"bool\" or \"trigger\"");
    }
  if (j.contains("states") && j["states"].is_array())
    for (const auto& s : j["states"]) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        log::warning(where + ": a state needs a \"name\"");
        continue;
      }
      const auto name = s["name"].get<std::string>();
      const std::string at = where + ".states." + name;
      // The first state of a name is kept, since lookups by name could not reach a second one.
      if (c.findState(name) >= 0) {
        log::warning(at + ": state listed twice");
        continue;
      }
      AnimatorState& st = c.addState(name);
      if (s.contains("skeleton") && s["skeleton"].is_string()) st.skeleton = s["skeleton"].get<std::string>();
      if (s.contains("clip")) {
        if (!s["clip"].is_object()) log::warning(at + ": clip must be an object");
        else {
          TransformClip clip;
          // With no duration given it stays 0, and finish takes the last key's time.
          if (s["clip"].contains("duration") && s["clip"]["duration"].is_number())
            clip.duration = s["clip"]["duration"].get<float>();
          detail::readPoseTracks(s["clip"], clip.pose, at + ".clip");
          st.clip = std::move(clip);
        }
      }
      // From here a field of the wrong type is ignored without a warning and keeps the default
      // from AnimatorState.
      if (s.contains("length") && s["length"].is_number()) st.length = s["length"].get<float>();
      if (s.contains("loop") && s["loop"].is_boolean()) st.loop = s["loop"].get<bool>();
      if (s.contains("speed") && s["speed"].is_number()) st.speed = s["speed"].get<float>();
      if (s.contains("events")) detail::readEvents(s["events"], st.events, at + ".events");
      if (s.contains("transitions")) st.transitions = readTransitions(s["transitions"], at);
    }
  if (j.contains("anyState")) c.anyState = readTransitions(j["anyState"], where + ".anyState");
  if (j.contains("default") && j["default"].is_string()) {
    c.defaultState = j["default"].get<std::string>();
    if (c.findState(c.defaultState) < 0) {
      log::warning(where + ": unknown default state \"" + c.defaultState + "\", using the first");
      // An empty name makes the animator start in the first state.
      c.defaultState.clear();
    }
  }
  // Runs after all states are read, because a transition may point to a state listed later.
  for (const auto& s : c.states) checkTargets(c, s.transitions, where + ".states." + s.name);
  checkTargets(c, c.anyState, where + ".anyState");
  c.finish();
  return c;
}

std::optional<AnimatorController> AnimatorController::fromJsonText(std::string_view text, const std::string& where) {
  // The false argument turns exceptions off, so broken text gives a discarded value to test for.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    log::warning(where + ": not valid JSON");
    return std::nullopt;
  }
  return fromJson(j, where);
}

std::shared_ptr<const AnimatorController> loadAnimatorController(const Resources& resources, const std::string& path) {
  auto text = resources.loadText(path);
  if (!text) {
    log::warning("animator data not found: " + path);
    return nullptr;
  }
  auto c = AnimatorController::fromJsonText(*text, path);
  if (!c) return nullptr;
  // Handed out as shared and const, so several Animators can run one copy; their changing values
  // live in each Animator.
  return std::make_shared<const AnimatorController>(std::move(*c));
}

}  // namespace engine
