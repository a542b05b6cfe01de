// The one switch of all touch input, to forms and to the venue. It is off until play begins. Nothing is
// counted: the last writer wins.
#pragma once

#include "engine/objects/singleton.h"

namespace fh {

class EventSystem;

class EventSystemComponent final : public Singleton<EventSystemComponent> {
 public:
  bool Active() const;
  void SetActive(bool active);

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  Ref<EventSystem> _eventSystem;
};

}  // namespace fh
