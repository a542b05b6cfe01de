// Offers what the venue earned while the player was away. However it is closed, by a button or the back key,
// it pays that once: doubled if a video or diamonds paid for that. Time spent away while it is open is added.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class Text;
class UButtonText;
struct OfflineProfitData;

class OfflineProfitForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void OnReveal() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnAppFocus(bool has_focus) override;
  void CloseForm(bool showAudio) override;

 private:
  void Refresh();
  void UpdateForm(const OfflineProfitData& data);
  void CollectDouble();
  void OnClickGetButton();
  void OnClickVideoButton();
  void OnClickDiamondBtn();
  void OnClickVipButton();

  Ref<Text> m_ProfitText;
  Ref<Text> m_LastTimeText;
  Ref<Text> m_MostTimeText;
  Ref<Text> m_VipText;
  Ref<Text> diamondPrice;
  Ref<Object> m_GetBtn;
  // The way to double with a video, and the one for players without ads.
  Ref<Object> m_AdBtns;
  Ref<Object> m_VideoBtn2;
  Ref<Button> m_DiamondBtn;
  Ref<UButtonText> m_VipBtn;

  double m_Profit = 0;
  float awardFactor = 1;
};

}  // namespace fh
