// Events wait in a queue that is dispatched once a frame, in the order of firing, and never inside Fire(). An
// event's id is its class. A subscription ends with its owner.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "framework/framework_component.h"
#include "framework/references/reference_pool.h"

namespace fh {

class GameEventArgs : public Reference {};

class EventComponent : public FrameworkComponent {
 public:
  template <class Args>
  void Subscribe(Referable* owner, std::function<void(const Args&)> handler) {
    channels_[typeid(Args)].Subscribe(owner, [handler = std::move(handler)](const GameEventArgs& args) {
      handler(static_cast<const Args&>(args));
    });
  }
  template <class Owner, class Class, class Args>
  void Subscribe(Owner* owner, void (Class::*handler)(const Args&)) {
    Subscribe<Args>(owner, [=](const Args& args) { (owner->*handler)(args); });
  }

  template <class Args>
  void Unsubscribe(const Referable* owner) {
    channels_[typeid(Args)].Unsubscribe(owner);
  }
  void UnsubscribeAll(const Referable* owner);

  void Fire(Pooled<GameEventArgs> args) { queue_.push_back(std::move(args)); }

  void Update() override;

 private:
  std::unordered_map<std::type_index, Signal<const GameEventArgs&>> channels_;
  std::vector<Pooled<GameEventArgs>> queue_;
};

}  // namespace fh
