// The offer of a busload of customers for a video. However it closes, the next offer is a minute away.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class BuyRemoveADPanel;
class Text;

class BusForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnReveal() override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;

 private:
  void OnClickGet();
  void OnClickCancel() { CloseForm(true); }
  void RefreshButtons();
  void Grant();

  Ref<Text> m_Text;
  Ref<BuyRemoveADPanel> _adPanel;
  Ref<Object> m_Btn;
  Ref<Object> m_Btn2;
  int m_CustomerNum = 0;
};

}  // namespace fh
