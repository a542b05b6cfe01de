// What the caller hands to an entity or a form that it shows: a pooled record, a plain value, or nothing. It
// is kept until that entity is hidden or that form closed, and then goes back to the pool.
#pragma once

#include <optional>

#include "framework/references/reference_pool.h"

namespace fh {

class UserData {
 public:
  UserData() = default;
  template <class T>
  UserData(Pooled<T> record) : record_(std::move(record)) {}

  // For a number, an enum or a text.
  template <class T>
  static UserData Of(T value) {
    Pooled<Boxed<T>> boxed = ReferencePool::Acquire<Boxed<T>>();
    boxed->value = std::move(value);
    return boxed;
  }

  explicit operator bool() const { return record_ != nullptr; }

  // The record, or null when it is of another class or there is none.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(record_.get());
  }
  // The plain value, when it is of exactly this type.
  template <class T>
  std::optional<T> Get() const {
    const auto* boxed = As<Boxed<T>>();
    return boxed != nullptr ? std::optional<T>(boxed->value) : std::nullopt;
  }

 private:
  template <class T>
  struct Boxed : Reference {
    T value{};
  };

  Pooled<Reference> record_;
};

}  // namespace fh
