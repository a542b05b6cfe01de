#include "game/presentation/taps/event_system_component.h"

#include "engine/ui/event_system.h"

namespace fh {

void EventSystemComponent::Describe(Fields& fields) { FIELD(_eventSystem); }

void EventSystemComponent::OnCreate() {
  Singleton::OnCreate();
  SetActive(false);
}

bool EventSystemComponent::Active() const { return _eventSystem->IsEnabled(); }

// The venue's raycaster only answers the event system, so this silences it too.
void EventSystemComponent::SetActive(bool active) { _eventSystem->SetEnabled(active); }

}  // namespace fh
