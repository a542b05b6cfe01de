// The two offers with a countdown. It changes only their label: an open form sells after it has run out.
#pragma once

#include "game/mainscreen/offers/offers.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Text;
class UButtonText;

// The starter pack.
class ChuangYeForm : public UGuiForm {
 public:
  // Seconds of the countdown, from the form's first opening.
  static constexpr double maxTime = 48 * 3600;

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

 private:
  void BtnWatch();
  void BtnClose() { CloseForm(true); }
  void UpdateTime();

  Ref<Text> m_reward1;
  Ref<Text> diamondNum;
  Ref<Text> cashText;
  Ref<Text> timeLast;
};

// The bundle. It keeps the size that was on offer when it opened.
class OnePlusForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void BtnBuy();
  void BtnClose() { CloseForm(true); }
  void UpdateTime();

  Ref<UButtonText> m_PurchaseBtn;
  Ref<Text> time;
  Ref<Text> des;
  Ref<Object> objAds;

  Offers::Bundle bundle_ = Offers::Bundle::Larger;
};

}  // namespace fh
