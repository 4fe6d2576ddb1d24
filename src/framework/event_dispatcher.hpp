// A synchronous, re-entrant dispatcher of string-named events. One is shared by the mediators
// and commands of the app; every view owns a private one for its own notifications.
//
// Listeners are plain callbacks `void()` or callbacks that take the event `void(const Event&)`,
// given either as a member function of an owner or as a callable with an owner and a small
// integer key. A listener is identified by (owner, member function) or (owner, key), so adding
// the same one twice for an event does nothing and it can be removed by the same pair.
//
// Dispatch rules:
//   - every mapped command (the hook) and every listener has run when dispatch returns;
//   - the hook runs before the listeners;
//   - listeners run in the order they were added;
//   - a dispatch made inside a handler completes before the outer one continues;
//   - a listener removed during a dispatch is not called afterwards; one added during a
//     dispatch is first called by the next dispatch of that event;
//   - names are exact, case-sensitive strings ("Home" is not "home");
//   - dispatching an event nobody listens to does nothing.
// A dispatcher must not be destroyed by one of its own handlers (destroy views deferred).
#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/event.hpp"

namespace fw {

/// Identity of a listener: its owner and which of the owner's handlers it is.
struct ListenerKey {
  const void* owner = nullptr;
  const void* kind = nullptr;            ///< one tag per member-function type; null for keyed callables
  std::array<unsigned char, 16> bits{};  ///< the member-function pointer, or the integer key
  bool operator==(const ListenerKey&) const = default;
};

/// Runs before the listeners of every dispatch on the dispatcher it is set on (the command map).
class DispatchHook {
 public:
  virtual ~DispatchHook() = default;
  virtual void beforeListeners(const Event& event) = 0;
};

class EventDispatcher;

/// A listener that removes itself when this handle goes (or `release()` is called). Harmless
/// when the dispatcher has gone first.
class Subscription {
 public:
  Subscription() = default;
  ~Subscription() { release(); }
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void release();
  /// Forgets the listener without removing it.
  void disown() {
    dispatcher_ = nullptr;
    life_.reset();
  }
  /// True while the dispatcher exists and the handle has not been released.
  bool active() const { return dispatcher_ && !life_.expired(); }
  bool matches(const EventDispatcher& d, std::string_view name, const ListenerKey& key) const {
    return dispatcher_ == &d && name_ == name && key_ == key;
  }

 private:
  friend class EventDispatcher;
  EventDispatcher* dispatcher_ = nullptr;
  std::weak_ptr<const void> life_;
  std::string name_;
  ListenerKey key_;
};

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  template <class F>
  static constexpr bool kCallback = !std::is_member_function_pointer_v<std::decay_t<F>> &&
                                    (std::is_invocable_v<F&> || std::is_invocable_v<F&, const Event&>);

  // --- listeners -----------------------------------------------------------------------------
  /// `member` is `void (T::*)()` or `void (T::*)(const Event&)`, called on `owner`.
  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  void addListener(std::string_view name, T* owner, M member) {
    add(name, memberKey(owner, member), &callMember<T, M>, static_cast<void*>(owner), {});
  }
  /// A callable identified by (owner, key): one per owner, event and key.
  template <class T, class F>
  requires kCallback<F>
  void addListener(std::string_view name, const T* owner, F&& callback, int key = 0) {
    add(name, callableKey(owner, key), &callStored, nullptr, wrap(std::forward<F>(callback)));
  }

  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  void removeListener(std::string_view name, T* owner, M member) { remove(name, memberKey(owner, member)); }
  template <class T>
  void removeListener(std::string_view name, const T* owner, int key = 0) {
    remove(name, callableKey(owner, key));
  }
  /// Every listener of `owner`, on every event.
  template <class T>
  void removeAllListeners(const T* owner) {
    removeOwner(ownerAddress(owner));
  }
  void clear();

  bool hasListener(std::string_view name) const;
  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  bool hasListener(std::string_view name, T* owner, M member) const { return has(name, memberKey(owner, member)); }
  template <class T>
  bool hasListener(std::string_view name, const T* owner, int key = 0) const {
    return has(name, callableKey(owner, key));
  }
  int listenerCount(std::string_view name) const;

  // --- scoped listeners ----------------------------------------------------------------------
  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  [[nodiscard]] Subscription subscribe(std::string_view name, T* owner, M member) {
    addListener(name, owner, member);
    return handle(name, memberKey(owner, member));
  }
  template <class T, class F>
  requires kCallback<F>
  [[nodiscard]] Subscription subscribe(std::string_view name, const T* owner, F&& callback, int key = 0) {
    addListener(name, owner, std::forward<F>(callback), key);
    return handle(name, callableKey(owner, key));
  }

  // --- dispatch ------------------------------------------------------------------------------
  /// Runs the hook, then every listener of `name`. Nobody listening: nothing happens.
  void dispatch(std::string_view name, const EventData& data = {});

  /// Nested dispatches deeper than this are refused with an error (an event loop).
  static constexpr int kMaxDepth = 64;

  void setHook(DispatchHook* hook) { hook_ = hook; }
  /// Sees every event first, before commands and listeners (test recorders, the event log, the
  /// monkey), in the order added. Observers stay for the dispatcher's life.
  void addObserver(std::function<void(const Event&)> observer) { observers_.push_back(std::move(observer)); }
  std::weak_ptr<const void> lifeToken() const { return life_; }

  // --- untyped core (the typed forms above build the keys) -----------------------------------
  struct Entry;
  using Invoker = void (*)(const Entry&, const Event&);
  struct Entry {
    ListenerKey key;
    void* target = nullptr;  // the owner as passed, for member calls
    Invoker invoke = nullptr;
    std::function<void(const Event&)> callback;
    bool live = true;
  };
  /// False (and nothing changes) when the listener is already there.
  bool add(std::string_view name, const ListenerKey& key, Invoker invoke, void* target,
           std::function<void(const Event&)> callback);
  void remove(std::string_view name, const ListenerKey& key);
  bool has(std::string_view name, const ListenerKey& key) const;
  void removeOwner(const void* owner);
  Subscription handle(std::string_view name, const ListenerKey& key);

  /// The address that identifies an owner: the whole object, whichever base pointer is given.
  template <class T>
  static const void* ownerAddress(const T* owner) {
    if constexpr (std::is_polymorphic_v<T>) return owner ? dynamic_cast<const void*>(owner) : nullptr;
    else
      return owner;
  }
  template <class T, class M>
  static ListenerKey memberKey(const T* owner, M member) {
    static_assert(sizeof(M) <= sizeof(ListenerKey::bits), "member pointer too large for a key");
    ListenerKey k{ownerAddress(owner), memberKind<M>(), {}};
    std::memcpy(k.bits.data(), &member, sizeof(M));
    return k;
  }
  /// One tag per member-function type: tells equal bits of unrelated classes apart.
  template <class M>
  static const void* memberKind() {
    static const char tag = 0;
    return &tag;
  }
  template <class T>
  static ListenerKey callableKey(const T* owner, int key) {
    ListenerKey k{ownerAddress(owner), nullptr, {}};
    std::memcpy(k.bits.data(), &key, sizeof(key));
    return k;
  }

 private:
  template <class T, class M>
  static void callMember(const Entry& e, const Event& event) {
    M member;
    std::memcpy(&member, e.key.bits.data(), sizeof(M));
    T* owner = static_cast<T*>(e.target);
    if constexpr (std::is_invocable_v<M, T*, const Event&>) (owner->*member)(event);
    else
      (owner->*member)();
  }
  static void callStored(const Entry& e, const Event& event) { e.callback(event); }
  template <class F>
  static std::function<void(const Event&)> wrap(F&& f) {
    if constexpr (std::is_invocable_v<F&, const Event&>) return std::forward<F>(f);
    else
      return [g = std::forward<F>(f)](const Event&) mutable { g(); };
  }
  void compact();

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // A deque keeps entries in place while handlers add listeners during a dispatch.
  std::unordered_map<std::string, std::deque<Entry>, NameHash, std::equal_to<>> listeners_;
  DispatchHook* hook_ = nullptr;
  std::vector<std::function<void(const Event&)>> observers_;
  int depth_ = 0;
  bool dirty_ = false;  // entries were marked dead during a dispatch
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

}  // namespace fw
