// Which offers the main screen shows: each until it is held, the bundle and the starter pack with a
// countdown. While the bundle is on, it stands in for the two offers that it contains.
#pragma once

#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Text;

class HUDOffers : public HUDPart {
 public:
  // Whether a bundle that begins after `first_day` login days and returns every `period` is on today. A
  // period of 0 never returns.
  static bool IsBundleDay(int login_days, int first_day, int period);

  void Describe(Fields& fields) override;
  void OnScreenOpen() override;
  void OnScreenReveal() override;
  void RefreshEverySecond() override;
  void Update() override { UpdateOnePlusTime(); }

  void CloseOnePlusActive() { m_btnOnePlus->SetActive(false); }
  void HideSantaClausBtn() { m_SantaClausBtnObj->SetActive(false); }
  void UpdateChuangYeTime();

 private:
  void HideOwnedPerks();
  void InitOnePlusActive();
  void UpdateOnePlusTime();
  void UpdateGrowGift();

  Ref<Object> m_SpecialDiscountBtn;
  Ref<Object> m_ADBtn;
  Ref<Object> m_SantaClausBtnObj;
  Ref<Object> m_btnOnePlus;
  Ref<Text> m_btnOnePlusText;
  Ref<Object> m_ChuangYeObj;
  Ref<Text> m_ChuangYeTime;
  Ref<Object> m_GrowGiftBtn;
  Ref<Object> m_GrowGiftNotice;
};

}  // namespace fh
