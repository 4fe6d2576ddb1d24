#include "templates/rigs.hpp"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.hpp"

namespace scenes {

const RigPartLayout* RigLayout::find(std::string_view name) const {
  for (const RigPartLayout& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

std::optional<RigLayout> RigLayout::fromJsonText(std::string_view text, const std::string& where) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("parts") || !j["parts"].is_array()) {
    engine::log::warning(where + ": not a rig (an object with a \"parts\" array)");
    return std::nullopt;
  }
  RigLayout layout;
  if (auto f = j.find("frame"); f != j.end() && f->is_array() && f->size() == 2 && (*f)[0].is_number() &&
                                (*f)[1].is_number())
    layout.frame = {(*f)[0].get<float>(), (*f)[1].get<float>()};
  if (auto p = j.find("pixels_per_unit"); p != j.end() && p->is_number() && p->get<float>() > 0)
    layout.pixelsPerUnit = p->get<float>();
  int index = 0;
  for (const auto& jp : j["parts"]) {
    const std::string at = where + ": part " + std::to_string(index++);
    try {
      RigPartLayout part;
      part.name = jp.at("name").get<std::string>();
      part.file = jp.at("file").get<std::string>();
      if (jp.contains("parent") && jp["parent"].is_string()) part.parent = jp["parent"].get<std::string>();
      part.z = jp.value("z", 0);
      const auto& box = jp.at("box");
      for (int i = 0; i < 4; ++i) part.box[i] = box.at(size_t(i)).get<float>();
      const auto& pivot = jp.at("pivot");
      part.pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()};
      part.setup = jp.value("setup", true);
      if (jp.contains("swap_group") && jp["swap_group"].is_string()) part.swapGroup = jp["swap_group"].get<std::string>();
      if (part.box[2] <= 0 || part.box[3] <= 0) throw std::runtime_error("empty box");
      layout.parts.push_back(std::move(part));
    } catch (const std::exception& e) {
      engine::log::warning(at + " skipped: " + e.what());
    }
  }
  return layout;
}

engine::GameObject* Rig::part(std::string_view name) const {
  for (const RigPart& p : parts)
    if (p.name == name) return p.object;
  return nullptr;
}

Rig buildRig(engine::World& world, engine::GameObject* parent, const RigDef& def) {
  const std::string path = def.folder + "/parts";
  std::optional<RigLayout> layout;
  if (auto text = world.resources().loadText(path)) layout = RigLayout::fromJsonText(*text, path);
  else engine::log::warning("rig: no " + path + ".json");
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
  std::unordered_map<std::string, engine::GameObject*> made;
  std::unordered_map<std::string, bool> visiting;
  // Parents are made before their children whatever the order in the file; a part whose
  // parent is missing (or that loops back to itself) hangs from the root.
  std::function<engine::GameObject*(const RigPartLayout&)> make = [&](const RigPartLayout& p) -> engine::GameObject* {
    if (auto it = made.find(p.name); it != made.end()) return it->second;
    if (hidden(p.name)) return nullptr;
    visiting[p.name] = true;
    engine::GameObject* holder = rig.root;
    engine::Vec3 parentJoint{};
    if (!p.parent.empty()) {
      const RigPartLayout* ps = layout.find(p.parent);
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
    const engine::Vec3 joint = layout.toLocal(p.pivot);
    o.transform().setLocalPosition(joint - parentJoint);
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sortingLayer = def.sortingLayer;
    r.sortingOrder = def.sortingOrder + p.z;
    engine::SpriteDef sd;
    sd.pixelsPerUnit = layout.pixelsPerUnit;
    // The joint inside the picture, 0..1 from its lower-left corner.
    sd.pivot = {(p.pivot.x - p.box[0]) / p.box[2], (p.box[1] + p.box[3] - p.pivot.y) / p.box[3]};
    std::string file = p.file;
    if (file.size() > 4 && file.ends_with(".svg")) file.resize(file.size() - 4);
    r.setSprite(def.folder + "/" + file, sd);
    r.size = engine::Vec2{p.box[2] / layout.pixelsPerUnit, p.box[3] / layout.pixelsPerUnit};
    if (!p.setup) o.setActive(false);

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

engine::SkeletonAnimation& addSkeletonAnimation(Rig& rig) {
  rig.skeleton->finish();
  return rig.root->addComponent<engine::SkeletonAnimation>(rig.skeleton);
}

void addIdleAnimation(engine::SkeletonData& data, const std::string& name, float seconds) {
  engine::SkeletonAnimationClip& clip = data.addAnimation(name, seconds);
  const float t = seconds;
  using engine::Curve;
  if (int body = data.findPart("body"); body >= 0)
    clip.channel(body).pose.position.add(0, {0, 0, 0}, Curve::EaseInOut).add(t / 2, {0, 0.06f, 0}, Curve::EaseInOut).add(t, {0, 0, 0});
  if (int head = data.findPart("head"); head >= 0)
    clip.channel(head).pose.rotation.add(0, -3, Curve::EaseInOut).add(t / 2, 3, Curve::EaseInOut).add(t, -3);
  if (int arm = data.findPart("arm_l"); arm >= 0)
    clip.channel(arm).pose.rotation.add(0, 0, Curve::EaseInOut).add(t / 2, -6, Curve::EaseInOut).add(t, 0);
  if (int arm = data.findPart("arm_r"); arm >= 0)
    clip.channel(arm).pose.rotation.add(0, 0, Curve::EaseInOut).add(t / 2, 6, Curve::EaseInOut).add(t, 0);
  // One blink near the end of the cycle: closed for 0.12 s.
  const float blink = t * 0.8f;
  if (int open = data.findPart("eyes_open"); open >= 0)
    clip.channel(open).visible.add(0, true, Curve::Stepped).add(blink, false, Curve::Stepped).add(blink + 0.12f, true, Curve::Stepped);
  if (int closed = data.findPart("eyes_closed"); closed >= 0)
    clip.channel(closed).visible.add(0, false, Curve::Stepped).add(blink, true, Curve::Stepped).add(blink + 0.12f, false, Curve::Stepped);
}

}  // namespace scenes
