// Shared objects by type. A class that receives shared objects derives from Injectable and pulls
// its fields in `inject`, so what it depends on is listed in one readable place:
//
//   class DeductLifeCommand : public fw::Command {
//     GameModel* model_ = nullptr;
//     void inject(fw::Injector& in) override { model_ = &in.get<GameModel>(); }
//     ...
//   };
//
// The framework calls `inject` on every command, mediator and lazily made single instance
// before its first use (commands: before execute; mediators: before onRegister).
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace fw {

class Injector;

class Injectable {
 public:
  virtual ~Injectable() = default;
  /// Fills the fields this object receives. The default receives nothing.
  virtual void inject(Injector&) {}
};

class Injector {
 public:
  Injector() = default;
  ~Injector();
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  /// Every get<T>() yields `instance`, which the caller keeps alive for as long as this injector.
  template <class T>
  void bindValue(T& instance) {
    Binding& b = rebind(typeid(T));
    b.instance = &instance;
  }
  /// Every get<T>() yields `instance`, owned from now on by the injector.
  template <class T>
  void bindValue(std::unique_ptr<T> instance) {
    bindValue(std::shared_ptr<T>(std::move(instance)));
  }
  /// Every get<T>() yields `instance`, which the injector holds a share of: it stays alive for
  /// as long as this injector, whoever else lets go of it.
  template <class T>
  void bindValue(std::shared_ptr<T> instance) {
    assert(instance && "bindValue: null instance");
    if (!instance) return;
    Binding& b = rebind(typeid(T));
    b.instance = instance.get();
    owned_.push_back(std::shared_ptr<void>(std::move(instance)));
  }
  /// The first get<T>() default-constructs one T (and injects it, if it is Injectable); every
  /// later one yields that same instance. Owned by the injector.
  template <class T>
  void bindSingleton() {
    static_assert(std::is_default_constructible_v<T>, "a lazy single instance needs a default constructor");
    Binding& b = rebind(typeid(T));
    b.create = [this]() -> void* {
      auto made = std::make_shared<T>();
      owned_.push_back(made);
      if constexpr (std::is_base_of_v<Injectable, T>) static_cast<Injectable&>(*made).inject(*this);
      return made.get();
    };
  }
  /// As bindSingleton<T>(), for a type made from something only the app has (a folder, the
  /// world): `make` runs on the first get<T>().
  template <class T>
  void bindSingleton(std::function<std::unique_ptr<T>()> make) {
    Binding& b = rebind(typeid(T));
    b.create = [this, make = std::move(make)]() -> void* {
      std::shared_ptr<T> made = make();
      if (!made) return nullptr;
      owned_.push_back(made);
      if constexpr (std::is_base_of_v<Injectable, T>) static_cast<Injectable&>(*made).inject(*this);
      return made.get();
    };
  }
  void unbind(const std::type_info& type) { bindings_.erase(type); }
  template <class T>
  void unbind() {
    unbind(typeid(T));
  }

  template <class T>
  bool isBound() const {
    return bindings_.count(typeid(T)) > 0;
  }
  /// True once a lazily made instance exists (always true for values).
  template <class T>
  bool isCreated() const {
    auto it = bindings_.find(typeid(T));
    return it != bindings_.end() && it->second.instance;
  }

  /// The bound instance, or null when T is not bound.
  template <class T>
  T* find() {
    return static_cast<T*>(resolve(typeid(T)));
  }
  /// The bound instance. Asking for an unbound type is a programming error: it asserts, and
  /// aborts in builds without asserts, naming the type.
  template <class T>
  T& get() {
    T* t = find<T>();
    if (!t) missing(typeid(T));
    return *t;
  }

 private:
  struct Binding {
    void* instance = nullptr;
    std::function<void*()> create;  // set for lazy single instances until made
    bool creating = false;          // guards against a type that needs itself
  };
  Binding& rebind(const std::type_info& type);
  void* resolve(const std::type_info& type);
  [[noreturn]] static void missing(const std::type_info& type);

  std::unordered_map<std::type_index, Binding> bindings_;
  std::vector<std::shared_ptr<void>> owned_;  // in creation order; released in reverse
};

}  // namespace fw
