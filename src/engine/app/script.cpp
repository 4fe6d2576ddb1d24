#include "engine/app/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

struct Verb {
  const char* name;
  ScriptAction::Kind kind;
  int numbers;   // numeric arguments after the verb
  bool text;     // one word of text after the numbers
  const char* usage;
};

constexpr Verb kVerbs[] = {
    {"tap", ScriptAction::Kind::Tap, 2, false, "X Y"},
    {"down", ScriptAction::Kind::Down, 2, false, "X Y"},
    {"move", ScriptAction::Kind::Move, 2, false, "X Y"},
    {"up", ScriptAction::Kind::Up, 2, false, "X Y"},
    {"drag", ScriptAction::Kind::Drag, 5, false, "X1 Y1 X2 Y2 SECONDS"},
    {"key", ScriptAction::Kind::Key, 0, true, "NAME"},
    {"press", ScriptAction::Kind::Press, 0, true, "OBJECTNAME"},
    {"screenshot", ScriptAction::Kind::Screenshot, 0, true, "FILE"},
    {"quit", ScriptAction::Kind::Quit, 0, false, ""},
};

// from_chars also reads "nan" and "inf": no time, place or length in a script is either.
bool toFloat(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool fail(ScriptError* error, int line, const std::string& message) {
  if (error) *error = {line, "line " + std::to_string(line) + ": " + message};
  return false;
}

bool parseLine(const std::vector<std::string>& words, int lineNumber, ScriptAction& action, ScriptError* error) {
  if (!toFloat(words[0], action.time) || action.time < 0)
    return fail(error, lineNumber, "'" + words[0] + "' is not a time in seconds");
  if (words.size() < 2) return fail(error, lineNumber, "an action must follow the time");

  const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                 [&](const Verb& v) { return words[1] == v.name; });
  if (verb == std::end(kVerbs)) return fail(error, lineNumber, "unknown action '" + words[1] + "'");

  const size_t expected = 2 + verb->numbers + (verb->text ? 1 : 0);
  if (words.size() != expected)
    return fail(error, lineNumber, std::string("'") + verb->name + "' needs " +
                                       (*verb->usage ? verb->usage : "nothing after it"));

  float n[5] = {};
  for (int i = 0; i < verb->numbers; ++i)
    if (!toFloat(words[2 + i], n[i]))
      return fail(error, lineNumber, "'" + words[2 + i] + "' is not a number");

  action.kind = verb->kind;
  action.line = lineNumber;
  action.from = {n[0], n[1]};
  action.to = {n[2], n[3]};
  action.duration = n[4];
  if (verb->kind == ScriptAction::Kind::Drag && action.duration < 0)
    return fail(error, lineNumber, "a drag cannot last a negative time");
  if (verb->text) action.text = words.back();
  return true;
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, ScriptError* error) {
  Script script;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNumber;
    // Split the way the words are read, so a line of only vertical tabs or form feeds counts
    // as blank rather than as a line without words.
    std::istringstream line(raw);
    std::vector<std::string> words;
    for (std::string w; line >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    ScriptAction action;
    if (!parseLine(words, lineNumber, action, error)) return std::nullopt;
    script.actions.push_back(std::move(action));
  }
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
  return script;
}

}  // namespace engine
