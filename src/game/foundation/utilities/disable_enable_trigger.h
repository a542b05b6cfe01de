// Calls the handlers that a template lists whenever its object is switched on or off.
#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace fh {

class DisableEnableTrigger : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELD(m_OnEnableEvent);
    FIELD(m_OnDisableEvent);
  }

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  void OnEnable() override { Invoke(m_OnEnableEvent); }
  void OnDisable() override { Invoke(m_OnDisableEvent); }

 private:
  static void Invoke(const std::vector<Callback>& callbacks) {
    for (const Callback& callback : callbacks) callback();
  }

  std::vector<Callback> m_OnEnableEvent;
  std::vector<Callback> m_OnDisableEvent;
};

}  // namespace fh
