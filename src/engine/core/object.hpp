// Base of everything that lives in the world and can be destroyed (objects and components),
// and Ref<T>, the weak reference that reads as gone once its target is destroyed.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// False once the object has been destroyed (not merely scheduled for destruction).
  bool alive() const { return life_ != nullptr; }
  /// True from the moment destruction was requested until it happens at the end of the frame.
  bool destroyScheduled() const { return destroyScheduled_; }

  std::weak_ptr<const void> lifeToken() const { return life_; }

 protected:
  void endLife() { life_.reset(); }
  void markDestroyScheduled() { destroyScheduled_ = true; }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
  bool destroyScheduled_ = false;
};

/// A weak reference to an Object. `get()` is null once the target has been destroyed, so code
/// holding on to bricks, effects or objects of an unloaded scene can simply test it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {  // NOLINT: implicit by design, like a pointer
    if (target) token_ = target->lifeToken();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Forgets the target (as opposed to destroying it).
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  /// Identity comparison; two refs to the same (even destroyed) target are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  /// The raw address, even after destruction (for identity only; never dereference it).
  const void* address() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
