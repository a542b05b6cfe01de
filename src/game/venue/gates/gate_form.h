// The gate form: a row for every installed gate, to upgrade it, and one for the next gate, to install it.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class ScrollView;
class Text;
class UButton;

class GateForm final : public UGuiForm {
 public:
  void UpdateShow();

  void Describe(Fields& fields) override;
  void OnInit() override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  // Refused while the camera is moving.
  void CloseForm(bool showAudio) override;

 private:
  Ref<Text> m_TicketText;
  Ref<Text> m_CustomerText;
  // The first row of its content is copied for the others.
  Ref<ScrollView> m_Scroll;
  Ref<UButton> m_CloseBtn;
};

}  // namespace fh
