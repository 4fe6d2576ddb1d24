/*
 * Reads script text into actions ordered by time, and writes input events back as lines of the
 * same grammar. A table says what may follow each verb; the line parser checks the word count
 * against it, converts the numbers, then applies the limits of particular verbs. The first bad
 * line ends the parse with its number and a reason. Keys and controller buttons are looked up in
 * the same tables in both directions, so a name that is written is one the parser accepts. Loading
 * a script file is a separate step that yields only its text.
 */
#include "engine/app/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A line is the time, the verb, its numbers, then its word if it takes one, then the optional
// finger or controller number. The usage text goes into the error message when the count of words
// is wrong.
struct Verb {
  const char* name;
  ScriptAction::Kind kind;
  int numbers;  // numeric arguments after the verb
  bool text;    // one word of text after the numbers
  const char* usage;
  bool finger = false;  // a finger number (a controller's, for the pad lines) may follow
};

// A verb can take at most five numbers, the size of the array in parseLine. A new verb with a
// controller number must be added to isPadLine as well, or its number is stored as a finger.
constexpr Verb kVerbs[] = {
    {"tap", ScriptAction::Kind::Tap, 2, false, "X Y"},
    {"down", ScriptAction::Kind::Down, 2, false, "X Y [FINGER]", true},
    {"move", ScriptAction::Kind::Move, 2, false, "X Y [FINGER]", true},
    {"up", ScriptAction::Kind::Up, 2, false, "X Y [FINGER]", true},
    {"drag", ScriptAction::Kind::Drag, 5, false, "X1 Y1 X2 Y2 SECONDS"},
    {"key", ScriptAction::Kind::Key, 0, true, "NAME"},
    {"keydown", ScriptAction::Kind::KeyDown, 0, true, "NAME"},
    {"keyup", ScriptAction::Kind::KeyUp, 0, true, "NAME"},
    {"resize", ScriptAction::Kind::Resize, 2, false, "WIDTH HEIGHT"},
    {"focus", ScriptAction::Kind::Focus, 1, false, "0|1"},
    {"press", ScriptAction::Kind::Press, 0, true, "OBJECTNAME"},
    {"screenshot", ScriptAction::Kind::Screenshot, 0, true, "FILE"},
    {"quit", ScriptAction::Kind::Quit, 0, false, ""},
    {"frame", ScriptAction::Kind::Frame, 1, false, "SECONDS"},
    {"pad", ScriptAction::Kind::Pad, 0, true, "BUTTON [PAD]", true},
    {"paddown", ScriptAction::Kind::PadDown, 0, true, "BUTTON [PAD]", true},
    {"padup", ScriptAction::Kind::PadUp, 0, true, "BUTTON [PAD]", true},
    {"stick", ScriptAction::Kind::Stick, 2, false, "X Y [PAD]", true},
    {"plug", ScriptAction::Kind::Plug, 0, false, "[PAD]", true},
    {"unplug", ScriptAction::Kind::Unplug, 0, false, "[PAD]", true},
};

// Decides where the optional last number of a line goes, the controller or the pointer field, and
// which upper limit it has.
bool isPadLine(ScriptAction::Kind kind) {
  using K = ScriptAction::Kind;
  return kind == K::Pad || kind == K::PadDown || kind == K::PadUp || kind == K::Stick || kind == K::Plug ||
         kind == K::Unplug;
}

constexpr int kLastPadNumber = 7;

struct NamedPadButton {
  const char* name;
  PadButton button;
};
// Kept apart from the keys because names overlap: "back", "up", "down", "left" and "right" are in
// both tables, and the verb decides which one is searched.
constexpr NamedPadButton kPadButtons[] = {
    {"a", PadButton::A},
    {"b", PadButton::B},
    {"x", PadButton::X},
    {"y", PadButton::Y},
    {"back", PadButton::Back},
    {"guide", PadButton::Guide},
    {"start", PadButton::Start},
    {"leftstick", PadButton::LeftStick},
    {"rightstick", PadButton::RightStick},
    {"leftshoulder", PadButton::LeftShoulder},
    {"rightshoulder", PadButton::RightShoulder},
    {"up", PadButton::DpadUp},
    {"down", PadButton::DpadDown},
    {"left", PadButton::DpadLeft},
    {"right", PadButton::DpadRight},
};

struct NamedKey {
  const char* name;
  Key key;
};
// Letters and digits are not listed; keyNamed and keyName work them out from their place in the
// enum.
constexpr NamedKey kNamedKeys[] = {
    {"escape", Key::Escape},
    {"back", Key::Back},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"f11", Key::F11},
    {"f12", Key::F12},
};

// Shortest text that reads back as the same float, so a replayed line falls in the same frame.
std::string number(double value) {
  char buffer[32];
  // Narrowed to float because the parser reads floats: 1/60 is written as 0.016666668, and the
  // further digits of a double would be lost on reading anyway.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, float(value));
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// For people: 0.0001 rather than 1e-04.
std::string plainNumber(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// from_chars also reads "nan" and "inf": no time, place or length in a script is either.
bool toFloat(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be used up: "1.5s" stops at the "s" and is refused.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The result is false in every case, so a caller can report and leave in one statement. A caller
// that wants no details passes null.
bool fail(ScriptError* error, int line, const std::string& message) {
  if (error) *error = {line, "line " + std::to_string(line) + ": " + message};
  return false;
}

// Needs at least one word, since the first is read without a check. On failure the action may be
// partly filled, and parseScript drops it.
bool parseLine(const std::vector<std::string>& words, int lineNumber, ScriptAction& action, ScriptError* error) {
  if (!toFloat(words[0], action.time) || action.time < 0)
    return fail(error, lineNumber, "'" + words[0] + "' is not a time in seconds");
  if (words.size() < 2) return fail(error, lineNumber, "an action must follow the time");

  const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                 [&](const Verb& v) { return words[1] == v.name; });
  if (verb == std::end(kVerbs)) return fail(error, lineNumber, "unknown action '" + words[1] + "'");

  // "down 100 200" after a time makes 2 + 2 = 4 words, and a fifth is read as the finger. The
  // exact count also means that an object or file name cannot contain spaces.
  const size_t expected = 2 + verb->numbers + (verb->text ? 1 : 0);
  const bool withFinger = verb->finger && words.size() == expected + 1;
  if (words.size() != expected && !withFinger)
    return fail(error, lineNumber,
                std::string("'") + verb->name + "' needs " + (*verb->usage ? verb->usage : "nothing after it"));

  // Numbers the verb does not take stay 0, so the position and duration fields below can be filled
  // without asking which verb it is.
  float n[5] = {};
  for (int i = 0; i < verb->numbers; ++i)
    if (!toFloat(words[2 + i], n[i])) return fail(error, lineNumber, "'" + words[2 + i] + "' is not a number");

  action.kind = verb->kind;
  action.line = lineNumber;
  action.from = {n[0], n[1]};
  action.to = {n[2], n[3]};
  action.duration = n[4];
  if (verb->kind == ScriptAction::Kind::Drag && action.duration < 0)
    return fail(error, lineNumber, "a drag cannot last a negative time");
  if (withFinger) {
    const bool pad = isPadLine(verb->kind);
    const int last = pad ? kLastPadNumber : 9;
    int number = -1;
    const std::string& w = words.back();
    // Read as a whole number to the end of the word: "1.5" stops at the point and is refused, and
    // "-1" is read but falls below 0.
    const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), number);
    if (ec != std::errc() || ptr != w.data() + w.size() || number < 0 || number > last)
      return fail(error, lineNumber,
                  "'" + w + "' is not a " + (pad ? "controller" : "finger") + " number (0 to " + std::to_string(last) +
                      ")");
    (pad ? action.pad : action.pointer) = number;
  }
  if (verb->kind == ScriptAction::Kind::Stick && (std::abs(n[0]) > 1 || std::abs(n[1]) > 1))
    return fail(error, lineNumber, "a stick leans -1 to 1 each way");
  if (verb->kind == ScriptAction::Kind::Frame) {
    // A frame of no length would hold the time, and with it every later line, for good.
    if (n[0] < kShortestFrameSeconds || n[0] > kLongestFrameSeconds)
      return fail(error, lineNumber,
                  "a frame lasts " + plainNumber(kShortestFrameSeconds) + " to " + plainNumber(kLongestFrameSeconds) +
                      " seconds, not " + words[2]);
    action.duration = n[0];
  }
  if (verb->kind == ScriptAction::Kind::Resize) {
    // Checked before the conversion to int: 0.5 is refused rather than cut to 0, and a value too
    // large for an int never reaches the cast. Within the limits a fraction is dropped, so 800.9
    // becomes 800.
    if (n[0] < 1 || n[1] < 1 || n[0] > 16384 || n[1] > 16384)
      return fail(error, lineNumber, "a window is 1 to 16384 pixels wide and high");
    action.width = int(n[0]);
    action.height = int(n[1]);
  }
  if (verb->kind == ScriptAction::Kind::Focus) {
    if (n[0] != 0 && n[0] != 1) return fail(error, lineNumber, "'focus' takes 0 or 1");
    action.focused = n[0] == 1;
  }
  if (verb->text) action.text = words[2 + size_t(verb->numbers)];
  const bool keyed = verb->kind == ScriptAction::Kind::Key || verb->kind == ScriptAction::Kind::KeyDown ||
                     verb->kind == ScriptAction::Kind::KeyUp;
  // Names are looked up while parsing, so that a misspelt key stops the script before it starts
  // instead of being found when its time comes. The action keeps the name itself, not the key.
  if (keyed && !keyNamed(action.text)) return fail(error, lineNumber, "no key named '" + action.text + "'");
  const bool padButton = verb->kind == ScriptAction::Kind::Pad || verb->kind == ScriptAction::Kind::PadDown ||
                         verb->kind == ScriptAction::Kind::PadUp;
  if (padButton && !padButtonNamed(action.text))
    return fail(error, lineNumber, "no controller button named '" + action.text + "'");
  return true;
}

}  // namespace

std::optional<Key> keyNamed(const std::string& name) {
  for (const NamedKey& k : kNamedKeys)
    if (name == k.name) return k.key;
  // Relies on the enum holding A to Z in one unbroken run, as the next line does for the digits:
  // "c" is Key::A + 2. Capital letters are not accepted.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return Key(int(Key::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(int(Key::Num0) + (name[0] - '0'));
  return std::nullopt;
}

// The reverse of keyNamed. An empty result means that scripts have no name for the key, and
// scriptLine then writes no line for it.
std::string keyName(Key key) {
  for (const NamedKey& k : kNamedKeys)
    if (key == k.key) return k.name;
  if (key >= Key::A && key <= Key::Z) return std::string(1, char('a' + (int(key) - int(Key::A))));
  if (key >= Key::Num0 && key <= Key::Num9) return std::string(1, char('0' + (int(key) - int(Key::Num0))));
  return {};
}

std::optional<PadButton> padButtonNamed(const std::string& name) {
  for (const NamedPadButton& b : kPadButtons)
    if (name == b.name) return b.button;
  return std::nullopt;
}

std::string padButtonName(PadButton button) {
  for (const NamedPadButton& b : kPadButtons)
    if (button == b.button) return b.name;
  return {};
}

// Controller 0 goes without its number: a lean of (0.5, 0) at 2 s is "2 stick 0.5 0", and the same
// on controller 1 is "2 stick 0.5 0 1".
std::string stickLine(double time, Vec2 lean, int pad) {
  return number(time) + " stick " + number(lean.x) + " " + number(lean.y) + (pad == 0 ? "" : " " + std::to_string(pad));
}

std::string frameLine(double time, float seconds) { return number(time) + " frame " + number(seconds); }

// Gives one line without its newline, or an empty string when the event has no script form, which
// the caller must check. Presses and releases stay separate lines, so how long something was held
// is kept by their times.
std::string scriptLine(double time, const InputEvent& event) {
  const std::string at = number(time) + " ";
  const auto pointer = [&](const char* verb, const PointerEvent& p) {
    std::string line = at + verb + " " + number(p.position.x) + " " + number(p.position.y);
    // The mouse goes without a number; a finger's is added so that several touches can be told
    // apart on replay.
    if (p.pointerId != kMousePointer) line += " " + std::to_string(p.pointerId);
    return line;
  };
  const auto key = [&](const char* verb, Key k) {
    const std::string name = keyName(k);
    return name.empty() ? std::string() : at + verb + " " + name;
  };
  if (auto* e = std::get_if<PointerDown>(&event)) return pointer("down", *e);
  if (auto* e = std::get_if<PointerMove>(&event)) return pointer("move", *e);
  if (auto* e = std::get_if<PointerUp>(&event)) return pointer("up", *e);
  if (auto* e = std::get_if<KeyDown>(&event)) return key("keydown", e->key);
  if (auto* e = std::get_if<KeyUp>(&event)) return key("keyup", e->key);
  if (auto* e = std::get_if<WindowResized>(&event))
    return at + "resize " + std::to_string(e->width) + " " + std::to_string(e->height);
  if (auto* e = std::get_if<FocusChanged>(&event)) return at + "focus " + (e->focused ? "1" : "0");
  if (std::holds_alternative<QuitRequested>(event)) return at + "quit";
  const auto padNumber = [](int pad) { return pad == 0 ? std::string() : " " + std::to_string(pad); };
  const auto padButton = [&](const char* verb, PadButton b, int pad) {
    const std::string name = padButtonName(b);
    return name.empty() ? std::string() : at + verb + " " + name + padNumber(pad);
  };
  if (auto* e = std::get_if<PadButtonDown>(&event)) return padButton("paddown", e->button, e->pad);
  if (auto* e = std::get_if<PadButtonUp>(&event)) return padButton("padup", e->button, e->pad);
  if (auto* e = std::get_if<PadAdded>(&event)) return at + "plug" + padNumber(e->pad);
  if (auto* e = std::get_if<PadRemoved>(&event)) return at + "unplug" + padNumber(e->pad);

  // A controller axis ends up here: the event holds one axis and a stick line needs both, so
  // InputRecorder joins them and calls stickLine itself.
  return {};
}

// All or nothing: one bad line and no script is returned. Text with only blank lines and comments
// is valid and gives a script without actions.
std::optional<Script> parseScript(const std::string& text, ScriptError* error) {
  Script script;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++lineNumber;
    // Split the way the words are read, so a line of only vertical tabs or form feeds counts
    // as blank rather than as a line without words.
    std::istringstream line(raw);
    std::vector<std::string> words;
    for (std::string w; line >> w;) words.push_back(w);
    // Only a "#" that starts the first word makes a comment; later in a line it is an ordinary
    // word and counts as one. The header that InputRecorder writes is skipped here.
    if (words.empty() || words[0][0] == '#') continue;
    ScriptAction action;
    if (!parseLine(words, lineNumber, action, error)) return std::nullopt;
    script.actions.push_back(std::move(action));
  }
  // Lines may stand in any order in the file. The sort must be stable: a "down" and an "up" at the
  // same time have to keep their order, or the release would come before the press.
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
  return script;
}

std::optional<std::string> readScriptFile(const std::string& path, std::string* whyNot) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (whyNot) *whyNot = why;
    return std::nullopt;
  };
  // Looked at before it is opened: opening a pipe would wait for a writer.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before the error code, which a missing file can set as well; the other way round the
  // system's wording would replace this one.
  if (status.type() == fs::file_type::not_found) return fail("there is no such file");
  if (ec) return fail(ec.message());
  if (status.type() == fs::file_type::directory) return fail("it is a folder");
  if (status.type() != fs::file_type::regular) return fail("it is not a regular file");
  const auto tooLarge = [] { return "it is larger than " + std::to_string(kLargestScriptBytes >> 20) + " MB"; };
  if (fs::file_size(path, ec) > uintmax_t(kLargestScriptBytes)) return fail(tooLarge());
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("it cannot be opened");
  std::string text;
  char buffer[65536];
  // The last block is usually short: read then reports failure although bytes have arrived, so the
  // count is asked too. A file of 70000 bytes comes as 65536 and then 4464, and the next turn gets
  // 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, size_t(in.gcount()));
    if (text.size() > size_t(kLargestScriptBytes)) return fail(tooLarge());  // it grew meanwhile
  }
  // Reaching the end sets only the end and fail flags; bad means that the reading itself broke
  // off, and the text so far must not pass for the whole script.
  if (in.bad()) return fail("it cannot be read");
  return text;
}

}  // namespace engine
