// Ref<T> is the one way to keep hold of something that may end before its holder does. It goes empty when
// its target is destroyed or expires its references, and using an empty one throws: it never dangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace fh {

class EmptyRefError : public std::logic_error {
 public:
  EmptyRefError() : std::logic_error("use of an empty reference") {}
};

[[noreturn]] void ThrowEmptyRef();

// The base of everything that a Ref can point at, and so of everything that can own a routine, a timer, a
// tween or a subscription.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  // Empties every Ref made so far, and so ends all that this owns. A pooled thing does this between uses.
  void ExpireReferences() { ++*generation_; }

 private:
  template <class>
  friend class Ref;

  // Lives in a table that outlasts every Referable, so that a stale Ref can still read it.
  std::uint32_t* generation_;
};

// T need only be complete where a Ref is made from a pointer, so headers can forward-declare it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target == nullptr) return;
    counter_ = static_cast<const Referable*>(target)->generation_;
    generation_ = *counter_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  // The target, or null when there is none any more.
  T* Get() const { return counter_ != nullptr && *counter_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* target = Get();
    if (target == nullptr) ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  const std::uint32_t* counter_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace fh
