#include "framework/events/event_component.h"

namespace fh {

void EventComponent::UnsubscribeAll(const Referable* owner) {
  for (auto& [type, channel] : channels_) channel.Unsubscribe(owner);
}

// What a handler fires waits for the next frame, so two handlers that answer each other cannot hang this one.
void EventComponent::Update() {
  for (const Pooled<GameEventArgs>& args : std::exchange(queue_, {})) channels_[typeid(*args)].Emit(*args);
}

}  // namespace fh
