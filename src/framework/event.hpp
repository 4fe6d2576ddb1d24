// What travels on a dispatcher: an event name and one optional payload value (nothing, a text, a
// whole number, a 2D vector in world units, or a reference to a scene object or component).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace fw {

class EventData {
 public:
  enum class Kind { None, Text, Integer, Vector, Object };

  EventData() = default;
  EventData(std::nullptr_t) {}                                     // NOLINT: reads as "no payload"
  EventData(std::string text) : value_(std::move(text)) {}         // NOLINT: implicit by design
  EventData(const char* text) : value_(std::string(text)) {}       // NOLINT
  EventData(std::string_view text) : value_(std::string(text)) {}  // NOLINT
  EventData(int number) : value_(number) {}                        // NOLINT
  EventData(float) = delete;  // no float payloads: round to a whole number or send a vector
  EventData(double) = delete;
  EventData(engine::Vec2 point) : value_(point) {}  // NOLINT
  /// A weak reference: reads as null once the object is destroyed.
  EventData(engine::Object* object) : value_(engine::Ref<engine::Object>(object)) {}  // NOLINT
  EventData(engine::Object& object) : EventData(&object) {}                           // NOLINT

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isNone() const { return kind() == Kind::None; }

  // Each accessor gives an empty value ("", 0, (0,0), null) when the payload is of another kind,
  // so a listener reading the wrong kind degrades instead of crashing.
  const std::string& text() const {
    static const std::string empty;
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
  }
  int integer() const {
    const auto* i = std::get_if<int>(&value_);
    return i ? *i : 0;
  }
  engine::Vec2 vector() const {
    const auto* v = std::get_if<engine::Vec2>(&value_);
    return v ? *v : engine::Vec2{};
  }
  /// Null when the payload is not an object or the object has been destroyed.
  engine::Object* object() const {
    const auto* r = std::get_if<engine::Ref<engine::Object>>(&value_);
    return r ? r->get() : nullptr;
  }
  /// The object as T (a component or object type); null when absent, gone or of another type.
  template <class T>
  T* objectAs() const {
    return dynamic_cast<T*>(object());
  }

 private:
  // Order matches Kind.
  std::variant<std::monostate, std::string, int, engine::Vec2, engine::Ref<engine::Object>> value_;
};

/// The event a listener or command receives. Valid only during the dispatch that carries it.
struct Event {
  std::string_view name;
  const EventData& data;
};

}  // namespace fw
