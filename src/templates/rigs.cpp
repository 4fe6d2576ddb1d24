/*
 * Turns the JSON layout of a character into a tree of sprite objects with skeleton data to match.
 * fromJsonText reads the text, drops unusable parts and has reportParentProblems name bad parent
 * links; layoutIn keeps the result for the rest of the run, and buildRig makes the objects,
 * parents first. checkRigs sends every character folder through the same reader, but collects the
 * problems instead of building. Animations go into the rig's skeleton after buildRig and before
 * addSkeletonAnimation, which finishes the data.
 */
#include "templates/rigs.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/storage/resources.hpp"
#include "templates/data_report.hpp"

namespace scenes {

namespace {

constexpr float kMaxPixels = 100000;   // a frame, box or joint beyond this is a typing mistake
constexpr float kMaxDrawOrder = 1000;  // draw orders of parts, low first

}  // namespace

namespace {

// A part whose parent is no part of the rig, or whose parents lead back to it, hangs from the
// rig's root (buildRig): the part is drawn, but away from where it belongs. Each loop is named
// once, from the first of its parts in the file.
void reportParentProblems(const RigLayout& layout, DataReport& report) {
  // The loops already reported, each as its sorted part names, so that the same loop entered at
  // another part compares equal.
  std::vector<std::vector<std::string>> loops;
  for (const RigPartLayout& p : layout.parts) {
    if (p.parent.empty()) continue;
    if (!layout.find(p.parent)) {
      report.add("part " + p.name, "its parent " + p.parent + " is no part of the rig; it hangs from the root");
      continue;
    }
    // Walks up from p and notes each name. With a under b and b under a, the walk from a gives a,
    // b and then a again: reported as "a -> b -> a". The walk from b sorts to the same members and
    // stays silent.
    std::vector<std::string> chain{p.name};
    for (const RigPartLayout* up = layout.find(p.parent); up;
         up = up->parent.empty() ? nullptr : layout.find(up->parent)) {
      const auto seen = std::find(chain.begin(), chain.end(), up->name);
      if (seen == chain.end()) {
        chain.push_back(up->name);
        continue;
      }
      // A repeat further along the chain means that p merely hangs below a loop. With c under a in
      // that example the chain is c, a, b and the repeat is a, so nothing is reported for c; the
      // walk from a does that.
      if (seen == chain.begin()) {  // the chain came back to p: p is on a loop
        std::vector<std::string> members = chain;
        std::sort(members.begin(), members.end());
        if (std::find(loops.begin(), loops.end(), members) == loops.end()) {
          loops.push_back(members);
          std::string path;
          for (const std::string& name : chain) path += name + " -> ";
          report.add("part " + p.name,
                     "its parents loop back to it (" + path + p.name + "); the loop hangs from the root");
        }
      }
      // Needed in both cases: following the parents further would go round the loop for ever.
      break;
    }
  }
}

}  // namespace

// Compares in file order, so of two parts with the same name the first is found. The pointer goes
// into the parts vector and is good only until that changes.
const RigPartLayout* RigLayout::find(std::string_view name) const {
  for (const RigPartLayout& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

std::optional<RigLayout> RigLayout::fromJsonText(std::string_view text, const std::string& where,
                                                 std::vector<game::DataProblem>* problems) {
  DataReport report(where, problems);
  // The false turns exceptions off: broken text gives a discarded value, which is no object and so
  // fails the next test.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("parts") || !j["parts"].is_array()) {
    report.add("", "not a rig (an object with a \"parts\" array)");
    return std::nullopt;
  }
  RigLayout layout;
  if (auto f = j.find("frame"); f != j.end()) {
    // Read into a local first, so that a good width with a bad height leaves the default frame
    // whole.
    engine::Vec2 frame;
    if (f->is_array() && f->size() == 2 && readNumber((*f)[0], frame.x, kMaxPixels) &&
        readNumber((*f)[1], frame.y, kMaxPixels) && frame.x > 0 && frame.y > 0)
      layout.frame = frame;
    else
      report.add("frame", "must be two positive numbers (pixels); the default is kept");
  }
  if (auto p = j.find("pixels_per_unit"); p != j.end()) {
    float ppu = 0;
    if (readNumber(*p, ppu, kMaxPixels) && ppu > 0) layout.pixelsPerUnit = ppu;
    else
      report.add("pixels_per_unit", "must be a positive number; the default is kept");
  }
  const nlohmann::json& parts = j["parts"];
  for (size_t index = 0; index < parts.size(); ++index) {
    const nlohmann::json& jp = parts[index];
    const std::string at = "part " + std::to_string(index);
    // Holds the first problem of this part; later checks do not overwrite it, and any text here
    // means the part is skipped.
    std::string why;
    RigPartLayout part;
    auto string = [&](const char* key, std::string& field, bool required) {
      const auto it = jp.find(key);
      // A null counts as absent: an error for a required member, while an optional one keeps its
      // default.
      if (it == jp.end() || it->is_null()) {
        if (required && why.empty()) why = std::string("missing '") + key + "'";
      } else if (it->is_string()) {
        field = it->get<std::string>();
      } else if (why.empty()) {
        why = std::string("'") + key + "' must be a string";
      }
    };
    // The length must match exactly. Reading stops at the first bad number, which may leave out
    // half filled; that does no harm, as the part is then dropped.
    auto numbers = [&](const char* key, float* out, size_t count) {
      const auto it = jp.find(key);
      bool ok = it != jp.end() && it->is_array() && it->size() == count;
      for (size_t i = 0; ok && i < count; ++i) ok = readNumber((*it)[i], out[i], kMaxPixels);
      if (!ok && why.empty()) why = std::string("'") + key + "' must be " + std::to_string(count) + " numbers (pixels)";
    };
    if (!jp.is_object()) {
      why = "must be an object";
    } else {
      string("name", part.name, true);
      string("file", part.file, true);
      string("parent", part.parent, false);
      string("swap_group", part.swapGroup, false);
      numbers("box", part.box, 4);
      float pivot[2] = {0, 0};
      numbers("pivot", pivot, 2);
      part.pivot = {pivot[0], pivot[1]};
      // The width and height are divisors in buildRig, where the joint becomes a fraction of the
      // picture.
      if (why.empty() && (part.box[2] <= 0 || part.box[3] <= 0)) why = "'box' is empty";
      if (auto z = jp.find("z"); why.empty() && z != jp.end()) {
        // Draw orders are added to a sorting order: far-out values would overflow it.
        float order = 0;
        // The wide limit lets a far-out order through to be clamped rather than refused: 5000
        // becomes 1000 and is reported, but the part stays.
        if (!readNumber(*z, order, std::numeric_limits<float>::max())) why = "'z' must be a number";
        else
          part.z = int(std::lround(std::clamp(order, -kMaxDrawOrder, kMaxDrawOrder)));
        if (why.empty() && std::fabs(order) > kMaxDrawOrder)
          report.add(at, "'z' " + z->dump() + " is taken as " + std::to_string(part.z));
      }
      if (auto setup = jp.find("setup"); why.empty() && setup != jp.end()) {
        if (setup->is_boolean()) part.setup = setup->get<bool>();
        else
          why = "'setup' must be true or false";
      }
    }
    // Only this part is lost. Children that name it as their parent are reported below and hang
    // from the root.
    if (!why.empty()) {
      report.add(at, why + "; skipped");
      continue;
    }
    layout.parts.push_back(std::move(part));
  }
  // Runs after the whole list is read, because a part may come before its parent in the file.
  reportParentProblems(layout, report);
  return layout;
}

std::vector<game::DataProblem> checkRigs(const engine::Resources& resources) {
  namespace fs = std::filesystem;
  std::vector<game::DataProblem> problems;
  const fs::path folder = fs::path(resources.root()) / "art" / "characters";
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and ends up as "no character rigs" below.
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting makes the report come out the same each time.
  std::sort(names.begin(), names.end());
  if (names.empty()) problems.push_back({"art/characters", "", "no character rigs"});
  for (const std::string& name : names) {
    const std::string path = "art/characters/" + name + "/parts";
    const auto text = resources.loadText(path);
    if (!text) {
      problems.push_back({path + ".json", "", "the file is missing"});
      continue;
    }
    // The reader adds its own problems to the list, so an empty result needs no further entry
    // here.
    const auto layout = RigLayout::fromJsonText(*text, path + ".json", &problems);
    if (!layout) continue;
    for (const RigPartLayout& part : layout->parts) {
      // Layouts may name a picture with or without ".svg"; both forms lead to the same file.
      const std::string picture = "art/characters/" + name + "/" + part.file +
                                  (part.file.ends_with(".svg") ? "" : ".svg");
      if (!resources.resolveFile(picture))
        problems.push_back(
            {path + ".json", "part " + part.name, "names the picture " + picture + ", which is not there"});
    }
  }
  return problems;
}

// Gives null for a name not in the layout and also for a part left out through hiddenParts, so
// callers must test the result.
engine::GameObject* Rig::part(std::string_view name) const {
  for (const RigPart& p : parts)
    if (p.name == name) return p.object;
  return nullptr;
}

namespace {

/// The layout in `path`.json, read and parsed once a run: the game scene builds each of its five
/// rigs up to three times, and parsing was half the scene's building. The shipped data does not
/// change while the game runs.
const std::optional<RigLayout>& layoutIn(const engine::Resources& resources, const std::string& path) {
  static std::unordered_map<std::string, std::optional<RigLayout>> parsed;
  // The root is part of the key, so two resource folders with the same relative path keep separate
  // layouts.
  const std::string key = resources.root() + "/" + path;
  auto it = parsed.find(key);
  if (it == parsed.end()) {
    std::optional<RigLayout> layout;
    if (auto text = resources.loadText(path)) layout = RigLayout::fromJsonText(*text, path + ".json");
    else
      engine::log::warning("rig: no " + path + ".json");
    // A failed read is stored too, as an empty optional, so a missing file is warned about once
    // and not looked for again. References to elements of an unordered_map survive later
    // insertions, which makes returning one sound.
    it = parsed.emplace(key, std::move(layout)).first;
  }
  return it->second;
}

}  // namespace

Rig buildRig(engine::World& world, engine::GameObject* parent, const RigDef& def) {
  const std::optional<RigLayout>& layout = layoutIn(world.resources(), def.folder + "/parts");
  return buildRig(world, parent, def, layout ? *layout : RigLayout{});
}

Rig buildRig(engine::World& world, engine::GameObject* parent, const RigDef& def, const RigLayout& layout) {
  Rig rig;
  rig.layout = layout;
  rig.root = &world.createObject(def.name, parent);
  rig.root->transform().setLocalScale({def.scale, def.scale, 1});

  auto hidden = [&](const std::string& name) {
    return std::find(def.hiddenParts.begin(), def.hiddenParts.end(), name) != def.hiddenParts.end();
  };
  // Finished objects by part name. As this is asked first, a second part with the same name gets
  // no object of its own.
  std::unordered_map<std::string, engine::GameObject*> made;
  std::unordered_map<std::string, bool> visiting;
  // Parents are made before their children whatever the order in the file; a part whose
  // parent is missing (or that loops back to itself) hangs from the root.
  std::function<engine::GameObject*(const RigPartLayout&)> make = [&](const RigPartLayout& p) -> engine::GameObject* {
    if (auto it = made.find(p.name); it != made.end()) return it->second;
    // Children of a hidden part get null here and stay on the root. Their parent joint is then
    // zero, so they still appear at their own place.
    if (hidden(p.name)) return nullptr;
    visiting[p.name] = true;
    engine::GameObject* holder = rig.root;
    engine::Vec3 parentJoint{};
    if (!p.parent.empty()) {
      const RigPartLayout* ps = layout.find(p.parent);
      // A parent still being visited closes a loop. With a under b and b under a, making a first
      // calls for b; b finds a in progress and hangs from the root with a warning, and a then
      // hangs from b.
      if (ps && !visiting[ps->name]) {
        if (engine::GameObject* po = make(*ps)) {
          holder = po;
          parentJoint = layout.toLocal(ps->pivot);
        }
      } else {
        engine::log::warning("rig " + def.folder + ": part " + p.name + " has no usable parent " + p.parent);
      }
    }
    visiting[p.name] = false;

    engine::GameObject& o = world.createObject(p.name, holder);
    // Both joints are measured from the feet, so their difference is the offset from the parent.
    // With the default frame the feet are at (150, 390): a pivot at (150, 190) gives (0, 2), its
    // parent's at (150, 290) gives (0, 1), and the child is placed at (0, 1).
    const engine::Vec3 joint = layout.toLocal(p.pivot);
    o.transform().setLocalPosition(joint - parentJoint);
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sortingLayer = def.sortingLayer;
    r.sortingOrder = def.sortingOrder + p.z;
    // The frame counts y downwards and the sprite pivot upwards, hence the turned y. A box at x
    // 100, y 50, 100 wide and 200 high with its joint at (150, 200) gives 50 / 100 = 0.5 and (50 +
    // 200 - 200) / 200 = 0.25.
    engine::SpriteDef sd;
    sd.pixelsPerUnit = layout.pixelsPerUnit;
    // The joint inside the picture, 0..1 from its lower-left corner.
    sd.pivot = {(p.pivot.x - p.box[0]) / p.box[2], (p.box[1] + p.box[3] - p.pivot.y) / p.box[3]};
    std::string file = p.file;
    if (file.size() > 4 && file.ends_with(".svg")) file.resize(file.size() - 4);
    r.setSprite(def.folder + "/" + file, sd);
    r.size = engine::Vec2{p.box[2] / layout.pixelsPerUnit, p.box[3] / layout.pixelsPerUnit};
    // Unlike a hidden part, this one exists and is listed in the rig, so an animation can show it
    // later.
    if (!p.setup) o.setActive(false);

    // Must repeat the object's own offset and visibility, or the character would shift when the
    // skeleton takes over from the built layout.
    engine::PartPose pose;
    pose.position = joint - parentJoint;
    pose.visible = p.setup;
    rig.skeleton->addPart(p.name, pose);
    rig.parts.push_back({p.name, &o, &r});
    made[p.name] = &o;
    return &o;
  };
  for (const RigPartLayout& p : layout.parts) make(p);
  return rig;
}

// Call it once the animations are in. The component shares ownership of the skeleton data, so the
// Rig itself need not outlive this call.
engine::SkeletonAnimation& addSkeletonAnimation(Rig& rig) {
  rig.skeleton->finish();
  return rig.root->addComponent<engine::SkeletonAnimation>(rig.skeleton);
}

// The moving channels end on the value they start with, so the loop has no jump. At 2.4 s the body
// is highest at 1.2 s and the blink runs from 0.8 x 2.4 = 1.92 to 2.04 s. Below 0.6 s the eyes'
// opening key would fall after the end of the clip: at 0.5 s it is at 0.52.
void addIdleAnimation(engine::SkeletonData& data, const std::string& name, float seconds) {
  engine::SkeletonAnimationClip& clip = data.addAnimation(name, seconds);
  const float t = seconds;
  using engine::Curve;
  if (int body = data.findPart("body"); body >= 0)
    clip.channel(body)
        .pose.position.add(0, {0, 0, 0}, Curve::EaseInOut)
        .add(t / 2, {0, 0.06f, 0}, Curve::EaseInOut)
        .add(t, {0, 0, 0});
  if (int head = data.findPart("head"); head >= 0)
    clip.channel(head).pose.rotation.add(0, -3, Curve::EaseInOut).add(t / 2, 3, Curve::EaseInOut).add(t, -3);
  if (int arm = data.findPart("arm_l"); arm >= 0)
    clip.channel(arm).pose.rotation.add(0, 0, Curve::EaseInOut).add(t / 2, -6, Curve::EaseInOut).add(t, 0);
  if (int arm = data.findPart("arm_r"); arm >= 0)
    clip.channel(arm).pose.rotation.add(0, 0, Curve::EaseInOut).add(t / 2, 6, Curve::EaseInOut).add(t, 0);
  // One blink near the end of the cycle: closed for 0.12 s.
  const float blink = t * 0.8f;
  // Stepped keys switch at once. The closed eyes below use the same times with opposite values, so
  // one of the two pictures is showing at any moment; change both together.
  if (int open = data.findPart("eyes_open"); open >= 0)
    clip.channel(open)
        .visible.add(0, true, Curve::Stepped)
        .add(blink, false, Curve::Stepped)
        .add(blink + 0.12f, true, Curve::Stepped);
  if (int closed = data.findPart("eyes_closed"); closed >= 0)
    clip.channel(closed)
        .visible.add(0, false, Curve::Stepped)
        .add(blink, true, Curve::Stepped)
        .add(blink + 0.12f, false, Curve::Stepped);
}

}  // namespace scenes
