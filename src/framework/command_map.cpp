/*
 * Makes and runs the commands mapped to an event when the dispatcher calls its hook. Mappings sit
 * in one list per event name, in mapping order; a list that becomes empty is erased with its name,
 * so finding the name is enough to know that a command is mapped.
 */
#include "framework/command_map.hpp"

#include <algorithm>

namespace fw {

CommandMap::CommandMap(EventDispatcher& dispatcher, Injector& injector) : dispatcher_(dispatcher), injector_(injector) {
  dispatcher_.setHook(this);
}

CommandMap::~CommandMap() { dispatcher_.setHook(nullptr); }

void CommandMap::add(std::string_view name, Mapping mapping) {
  auto it = mappings_.find(name);
  if (it == mappings_.end()) it = mappings_.emplace(std::string(name), std::vector<Mapping>{}).first;
  auto& list = it->second;
  // Only the command type is compared, so the first mapping keeps its run mode: mapping a type as
  // EveryTime and then as Once leaves it EveryTime.
  if (std::any_of(list.begin(), list.end(), [&](const Mapping& m) { return m.kind == mapping.kind; })) return;
  list.push_back(mapping);
}

void CommandMap::remove(std::string_view name, const void* kind) {
  auto it = mappings_.find(name);
  if (it == mappings_.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Mapping& m) { return m.kind == kind; }), list.end());
  if (list.empty()) mappings_.erase(it);
}

bool CommandMap::has(std::string_view name, const void* kind) const {
  auto it = mappings_.find(name);
  return it != mappings_.end() &&
         std::any_of(it->second.begin(), it->second.end(), [&](const Mapping& m) { return m.kind == kind; });
}

bool CommandMap::hasCommand(std::string_view name) const { return mappings_.find(name) != mappings_.end(); }

void CommandMap::beforeListeners(const Event& event) {
  auto it = mappings_.find(event.name);
  if (it == mappings_.end()) return;
  // A copy: commands may dispatch, map and unmap. Run-once mappings go before they run, so a
  // nested raise of the same event cannot run them a second time.
  const std::vector<Mapping> toRun = it->second;
  // Dropping the last mapping of a name erases the list `it` points to, so from here on only the
  // copy may be read.
  for (const Mapping& m : toRun)
    if (m.once) remove(event.name, m.kind);
  for (const Mapping& m : toRun) {
    std::unique_ptr<Command> command = m.make();
    command->event_ = &event;
    command->dispatcher_ = &dispatcher_;
    command->injector_ = &injector_;
    command->inject(injector_);
    command->execute();
  }
}

}  // namespace fw
