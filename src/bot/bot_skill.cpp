#include "bot/bot_skill.hpp"

#include <algorithm>

namespace bot {

namespace {

// Watched from children at play: a four-year-old finds the brick late, drags past the tower and
// back, lets one brick in four fall as it comes and mostly forgets the hero button; a
// six-year-old is quicker and misses by less; a grown-up aims within a brick's quarter.
std::vector<Skill> makeSkills() {
  std::vector<Skill> skills(4);
  skills[0] = Skill{};
  skills[1] = {.name = "four",
               .reaction = 1.2,
               .aimError = 1.1f,
               .overshoot = 0.6f,
               .correction = 0.8,
               .noSteer = 0.25f,
               .sidePixels = 14,
               .pushDown = false,
               .heroReaction = 6,
               .heroIgnore = 0.5f,
               .tapError = 70,
               .throwGap = 1.2};
  skills[2] = {.name = "six",
               .reaction = 0.7,
               .aimError = 0.4f,
               .overshoot = 0.3f,
               .correction = 0.5,
               .noSteer = 0.08f,
               .sidePixels = 18,
               .pushDown = false,
               .heroReaction = 4,
               .heroIgnore = 0.2f,
               .tapError = 40,
               .throwGap = 0.9};
  skills[3] = {.name = "grown-up",
               .reaction = 0.35,
               .aimError = 0.15f,
               .overshoot = 0.1f,
               .correction = 0.25,
               .noSteer = 0.01f,
               .sidePixels = 22,
               .pushDown = true,
               .heroReaction = 2,
               .heroIgnore = 0,
               .tapError = 15,
               .throwGap = 0.6};
  return skills;
}

const std::vector<Skill>& skills() {
  static const std::vector<Skill> all = makeSkills();
  return all;
}

}  // namespace

std::optional<Skill> skillNamed(std::string_view name) {
  for (const Skill& skill : skills())
    if (skill.name == name) return skill;
  return std::nullopt;
}

const std::vector<std::string>& skillNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Skill& skill : skills()) out.push_back(skill.name);
    return out;
  }();
  return names;
}

}  // namespace bot
