/*
 * Turns the manifest's JSON text into a map from brick id to its faces and extras, without
 * throwing on malformed JSON. Control runs from parseBricksManifest through readList to readFace
 * or readExtra, which pull members through an EntryReader. A fault costs the smallest unit that
 * holds it: one face or extra, one list, one brick, or the whole file. Every level reports to the
 * same DataReport.
 */
#include "templates/bricks_manifest.hpp"

#include <optional>
#include <nlohmann/json.hpp>

#include "templates/data_report.hpp"

namespace scenes {

namespace {

using nlohmann::json;

// "faces/mouth_smile.svg" becomes "art/faces/mouth_smile"; a name with another ending only gains
// the prefix.
std::string artPath(const std::string& file) {
  std::string p = "art/" + file;
  if (p.size() > 4 && p.ends_with(".svg")) p.resize(p.size() - 4);
  return p;
}

// Reads the members of one manifest entry into its fields; a member of the wrong type (a quoted
// number, null) is reported and makes the caller skip the entry.
class EntryReader {
 public:
  EntryReader(const json& entry, DataReport& report, std::string where)
      : entry_(entry), report_(report), where_(std::move(where)) {
    if (!entry_.is_object()) fail("must be an object");
  }
  bool ok() const { return ok_; }
  // An absent member leaves the field at its default and is no fault. With `positive`, 0 is
  // refused as well as negative numbers.
  void number(const char* key, float& field, bool positive = false) {
    const auto it = entry_.find(key);
    if (it == entry_.end()) return;
    float value = 0;
    if (!readNumber(*it, value) || (positive && value <= 0))
      fail(std::string("'") + key + "' must be a" + (positive ? " positive" : "") + " number, not " + it->dump());
    else
      field = value;
  }
  // `from` may be an object nested in the entry, so `name` carries the dotted path for the
  // message, such as "eyes.open".
  void art(const json& from, const char* key, std::string& field, const std::string& name) {
    const auto it = from.find(key);
    if (it == from.end()) return;
    if (!it->is_string()) return fail("'" + name + "' must be a file name, not " + it->dump());
    field = artPath(it->get<std::string>());
  }
  // Only the entry's first fault is reported. Later reads may still fill fields, so the caller
  // must check ok() before it uses the result.
  void fail(const std::string& message) {
    if (ok_) report_.add(where_, message + "; skipped");
    ok_ = false;
  }

 private:
  const json& entry_;
  DataReport& report_;
  std::string where_;
  bool ok_ = true;
};

std::optional<BrickFaceArt> readFace(const json& f, DataReport& report, const std::string& where) {
  EntryReader r(f, report, where);
  if (!r.ok()) return std::nullopt;
  BrickFaceArt face;
  r.number("x", face.at.x);
  r.number("y", face.at.y);
  r.number("size", face.size, true);
  // A face without "eyes" is valid, but a null "eyes" is present and not an object, so it drops
  // the face.
  if (auto eyes = f.find("eyes"); eyes != f.end()) {
    if (!eyes->is_object()) r.fail("'eyes' must be an object with 'open' and 'closed'");
    else {
      r.art(*eyes, "open", face.eyesOpen, "eyes.open");
      r.art(*eyes, "closed", face.eyesClosed, "eyes.closed");
    }
  }
  r.art(f, "mouth", face.mouth, "mouth");
  r.art(f, "mouth_alt", face.mouthAlt, "mouth_alt");
  if (!r.ok()) return std::nullopt;
  return face;
}

std::optional<BrickExtraArt> readExtra(const json& x, DataReport& report, const std::string& where) {
  EntryReader r(x, report, where);
  if (!r.ok()) return std::nullopt;
  BrickExtraArt extra;
  // "file" is the one member an extra can't do without.
  if (!x.contains("file")) r.fail("missing 'file'");
  else
    r.art(x, "file", extra.file, "file");
  r.number("x", extra.at.x);
  r.number("y", extra.at.y);
  r.number("size", extra.size, true);
  if (!r.ok()) return std::nullopt;
  return extra;
}

// A list member of a manifest entry, read item by item; a bad item is skipped on its own.
template <class Def, class Read>
void readList(const json& entry, const char* key, const std::string& id, DataReport& report, std::vector<Def>& out,
              Read read) {
  const auto it = entry.find(key);
  if (it == entry.end()) return;
  if (!it->is_array()) return report.add(id, std::string("'") + key + "' must be a list; skipped");
  const std::string singular = std::string(key).substr(0, std::string(key).size() - 1);  // "faces" -> "face"
  // Numbers follow the place in the JSON list, from 1: if the second of three faces is bad, `out`
  // gets two and the report names "face 2".
  for (size_t i = 0; i < it->size(); ++i)
    if (auto def = read((*it)[i], report, id + " " + singular + " " + std::to_string(i + 1))) out.push_back(*def);
}

}  // namespace

BricksManifest parseBricksManifest(const std::string& text, std::vector<game::DataProblem>* problems) {
  BricksManifest out;
  DataReport report(std::string(kBricksManifest) + ".json", problems);
  // With exceptions off, a syntax error yields a discarded value, caught by the next check.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("bricks") || !j["bricks"].is_object()) {
    report.add("", "must be a JSON object with a \"bricks\" object; bricks have no faces");
    return out;
  }
  for (const auto& [id, b] : j["bricks"].items()) {
    if (!b.is_object()) {
      report.add(id, "must be an object; skipped");
      continue;
    }
    BrickArt art;
    readList(b, "faces", id, report, art.faces, readFace);
    readList(b, "extras", id, report, art.extras, readExtra);
    // A brick whose items were all skipped still gets an entry, with empty lists.
    out[id] = std::move(art);
  }
  return out;
}

}  // namespace scenes
