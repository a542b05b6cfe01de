// Points the player at what is worth buying now: a rebirth, the next sport, whichever of marketing, gates and
// lockers holds the venue back, and the double income. The buttons that it marks lead straight there.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class ButtonShinning;

class HUDAttention : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void CheckAttention() override;

  void CloseAdNotification() { m_DoubelAdNotification->SetActive(false); }
  bool GetDoubleAdFingerActive() const { return m_DoubelAdNotification->IsActiveSelf(); }

 private:
  void OnClickYingxiao();
  void OnClickShuju();
  void OnClickMarketingTipBtn();
  void OnClickGateTipBtn();
  void OnClickLockerTipBtn();
  void OnClickADDouble();

  Ref<ButtonShinning> m_RebornShinning;
  Ref<ButtonShinning> m_BuildShinning;
  Ref<Object> m_MarketingTipBtn;
  Ref<Object> m_GateTipBtn;
  Ref<Object> m_LockerTipBtn;
  Ref<Object> m_MarketingNotification;
  Ref<Object> m_DoubelAdNotification;
};

}  // namespace fh
