// A component that writes every lifecycle call it gets into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

namespace testing_support {

struct Journal {
  std::vector<std::string> entries;
  void add(std::string e) { entries.push_back(std::move(e)); }
  std::string joined() const {
    std::string s;
    // A space goes in only once s has text, so "a.awake" and "a.enable" give "a.awake a.enable",
    // and an empty journal gives "".
    for (auto& e : entries) s += (s.empty() ? "" : " ") + e;
    return s;
  }
};

class Recorder : public engine::Component {
 public:
  // Keeps a reference to the journal, which must therefore outlive the recorder, its onDestroy
  // call included.
  Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void awake() override { journal_.add(id_ + ".awake"); }
  void onEnable() override { journal_.add(id_ + ".enable"); }
  void start() override { journal_.add(id_ + ".start"); }
  void update() override {
    if (logFrames) journal_.add(id_ + ".update");
  }
  void fixedUpdate() override {
    if (logFrames) journal_.add(id_ + ".fixed");
  }
  void onDisable() override { journal_.add(id_ + ".disable"); }
  void onDestroy() override { journal_.add(id_ + ".destroy"); }
  // While this is false, update and fixedUpdate leave no entries, so tests can compare the other
  // lifecycle calls alone.
  bool logFrames = false;

 private:
  Journal& journal_;
  std::string id_;
};

}  // namespace testing_support
