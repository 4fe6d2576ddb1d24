/*
 * Reacts to each raise of the event by asking Format for the padded text and writing it with
 * letter spacing off, then turning the spacing on whether or not Format produced anything.
 */
#include "locale/update_string.hpp"

#include <vector>

#include "engine/text/font.hpp"
#include "engine/text/label.hpp"

namespace game {

namespace {
// Splitting at every line feed, keeping empty pieces ("a\n" is "a" and "").
std::vector<std::string> splitLines(const std::string& value) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = value.find('\n', start);
    lines.push_back(value.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    // For "a\n" start becomes 2, the size of the text: find then gives npos and substr yields the
    // empty last piece.
    start = end + 1;
  }
}
}  // namespace

bool UpdateString::Format(const std::string& value, std::string& out) {
  if (value.empty()) return false;
  const std::vector<std::string> lines = splitLines(value);
  if (lines.size() < 2) return false;
  // Characters, not bytes: "Größe" is five wide.
  const size_t n = engine::decodeUtf8(lines[1]).size();
  // An empty second line has n == 0, and n - 1 would wrap round to a huge size, hence the test.
  const std::string pad = n > 1 ? std::string(n - 1, ' ') : std::string();
  out = pad + lines[0] + pad + "\n" + lines[1];
  return true;
}

void UpdateString::awake() {
  // The list is a member, so the captured this lives as long as the list does.
  m_OnValueChanged.AddListener([this](const std::string& value) { OnValueChanged(value); });
}

void UpdateString::OnValueChanged(const std::string& value) {
  std::string formatted;
  if (Format(value, formatted)) {
    setLetterSpacing(false);
    if (text) text->text = formatted;
  }
  setLetterSpacing(true);
}

void UpdateString::onDisable() { setLetterSpacing(false); }

void UpdateString::setLetterSpacing(bool on) {
  if (text) text->letterSpacingEnabled = on;
}

}  // namespace game
