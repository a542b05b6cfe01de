// Counts outstanding asynchronous steps and calls back once, when the last one reports. Copies share the
// count, so each step is simply given one: `sport.UpdateArt(all_done)`.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/guard.h"

namespace fh {

class MultiAsyncCallback {
 public:
  // With a count of 0 it never calls back.
  static MultiAsyncCallback Create(int asyncCount, Action callback) {
    return MultiAsyncCallback(std::make_shared<State>(State{asyncCount, std::move(callback)}));
  }

  void OnOneCallBack() const {
    if (--state_->asyncCount == 0 && state_->callback) std::exchange(state_->callback, nullptr)();
  }
  void operator()() const { OnOneCallBack(); }

 private:
  struct State {
    int asyncCount;
    Action callback;
  };

  explicit MultiAsyncCallback(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace fh
