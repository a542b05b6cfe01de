// RunState<T> is a static that belongs to one run: it is back at its first value after the engine has shut
// down, so a process can start the game twice.
#pragma once

#include <memory>

namespace fh {

class RunStateBase {
 public:
  RunStateBase(const RunStateBase&) = delete;
  RunStateBase& operator=(const RunStateBase&) = delete;

  static void ResetAll();

 protected:
  RunStateBase();
  ~RunStateBase() = default;

 private:
  virtual void Reset() = 0;

  RunStateBase* next_;
};

// Only for variables of static storage. The first value is T{}.
template <class T>
class RunState final : public RunStateBase {
 public:
  RunState() = default;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override {
    std::destroy_at(&value_);
    std::construct_at(&value_);
  }

  T value_{};
};

}  // namespace fh
