// The main screen's signs of what is still to be had today: the sign-in, spins of the wheel, the membership's
// diamonds and a card box.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Text;

class HUDDailyRewards : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void OnScreenOpen() override;
  void OnScreenReveal() override;
  void RefreshEverySecond() override;
  void CheckAttention() override;

  void ShowTableturn();
  void CloseTurnTable();
  void BuyDingyueGet();

 private:
  void UpdateTurntable();
  void UpdateMembership();
  void UpdateBoxRedPoint();
  void UpdateAlert();

  Ref<Object> m_SignBtnObj;
  Ref<Object> m_SignNotification;
  Ref<Object> m_btnTurntable;
  Ref<Text> m_spinCount;  // its parent is the badge
  Ref<Object> m_SubsObj;
  Ref<Object> m_SubsEffect;
  Ref<Object> m_BoxRedPoint;
};

}  // namespace fh
