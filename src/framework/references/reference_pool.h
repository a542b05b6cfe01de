// Start data and events are short-lived and many, so they come from a pool, in an owning handle that gives
// them back by itself. One that comes out of the pool is as good as new.
#pragma once

#include <memory>
#include <vector>

namespace fh {

// The base of everything that the pool hands out.
class Reference {
 public:
  virtual ~Reference() = default;
};

struct ReturnToPool {
  void (*release)(Reference*) = nullptr;

  void operator()(Reference* reference) const { release(reference); }
};

template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

class ReferencePool {
 public:
  template <class T>
  static Pooled<T> Acquire() {
    auto& spare = Spare<T>();
    if (spare.empty()) spare.push_back(std::make_unique<T>());
    Pooled<T> reference(spare.back().release(), {&Release<T>});
    spare.pop_back();
    return reference;
  }

 private:
  template <class T>
  static std::vector<std::unique_ptr<T>>& Spare() {
    static auto* spare = new std::vector<std::unique_ptr<T>>;  // Outlasts any handle that a static holds.
    return *spare;
  }

  template <class T>
  static void Release(Reference* reference) {
    T* record = static_cast<T*>(reference);
    *record = T{};
    Spare<T>().emplace_back(record);
  }
};

}  // namespace fh
