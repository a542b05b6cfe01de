// A Signal calls its listeners in the order in which they subscribed. A subscription ends with its owner, and
// a listener may subscribe or unsubscribe anyone while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace fh {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Subscribe(Referable* owner, Listener listener) {
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(listener)}));
  }

  void Unsubscribe(const Referable* owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->owner == owner) subscription->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& subscription : subscriptions_) subscription->owner = nullptr;
    subscriptions_.clear();
  }

  void Emit(Args... args) const {
    for (const auto called = subscriptions_; const auto& subscription : called) {
      if (Referable* owner = subscription->owner.Get())
        Guarded(owner, [&] { subscription->listener(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<Referable> owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace fh
