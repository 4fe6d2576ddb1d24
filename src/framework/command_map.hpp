// Commands: short operations run when a named event is dispatched on the shared dispatcher.
// Each dispatch makes a new command object, injects it, gives it the event and runs `execute`,
// all before the event's listeners. A mapping marked Run::Once is dropped as it runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/event_dispatcher.hpp"
#include "framework/injector.hpp"

namespace fw {

class Command : public Injectable {
 public:
  virtual void execute() = 0;

 protected:
  /// The event being dispatched (valid during execute).
  const Event& event() const { return *event_; }
  const EventData& payload() const { return event_->data; }
  /// The shared dispatcher, to raise further events (they complete before execute goes on).
  EventDispatcher& dispatcher() const { return *dispatcher_; }
  Injector& injector() const { return *injector_; }

 private:
  friend class CommandMap;
  const Event* event_ = nullptr;
  EventDispatcher* dispatcher_ = nullptr;
  Injector* injector_ = nullptr;
};

enum class Run { EveryTime, Once };

class CommandMap : public DispatchHook {
 public:
  /// Hooks itself onto `dispatcher`; both must outlive the map, which unhooks when it goes.
  CommandMap(EventDispatcher& dispatcher, Injector& injector);
  ~CommandMap() override;
  CommandMap(const CommandMap&) = delete;
  CommandMap& operator=(const CommandMap&) = delete;

  /// Runs a new C for every dispatch of `name`. Commands of one event run in mapping order;
  /// mapping the same command type to the same event again changes nothing.
  template <class C>
  void map(std::string_view name, Run run = Run::EveryTime) {
    static_assert(std::is_base_of_v<Command, C> && std::is_default_constructible_v<C>);
    add(name, Mapping{kind<C>(), &make<C>, run == Run::Once});
  }
  template <class C>
  void unmap(std::string_view name) {
    remove(name, kind<C>());
  }
  template <class C>
  bool hasCommand(std::string_view name) const {
    return has(name, kind<C>());
  }
  bool hasCommand(std::string_view name) const;

  void beforeListeners(const Event& event) override;

 private:
  struct Mapping {
    const void* kind;
    std::unique_ptr<Command> (*make)();
    bool once;
  };
  template <class C>
  static std::unique_ptr<Command> make() {
    return std::make_unique<C>();
  }
  template <class C>
  static const void* kind() {
    static const char tag = 0;
    return &tag;
  }
  void add(std::string_view name, Mapping mapping);
  void remove(std::string_view name, const void* kind);
  bool has(std::string_view name, const void* kind) const;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  EventDispatcher& dispatcher_;
  Injector& injector_;
  std::unordered_map<std::string, std::vector<Mapping>, NameHash, std::equal_to<>> mappings_;
};

}  // namespace fw
