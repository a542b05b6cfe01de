// One of the entrance gates, with its look while installed and its look before.
#pragma once

#include "engine/objects/component.h"

namespace fh {

class Animator;
class DisableEnableTrigger;
class GateLineUpPoint;

class Gate final : public Component {
 public:
  int Id() const { return m_Id; }
  GateLineUpPoint& Line() const { return *m_LineUpPoint; }

  // Installed.
  bool IsShow() const { return is_show_; }
  void Show();
  void Hide();

  void Open();
  void Close();

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void UpdateSpeedUp();

  int m_Id = 0;
  Ref<Animator> m_Animator;
  Ref<GateLineUpPoint> m_LineUpPoint;
  Ref<DisableEnableTrigger> m_ShowObj;
  Ref<Object> m_HideObj;
  // Shown while customers pass without a wait.
  Ref<Object> m_SpeedUp;

  bool is_show_ = false;
  float _time = 0;
};

}  // namespace fh
