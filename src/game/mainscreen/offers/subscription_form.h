// The membership: its perks, which are always in force, and the button for today's diamonds.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Text;
class UButton;

class SubscriptionForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void BtnBuy();
  void BtnPrivacy();
  void BtnClose() { CloseForm(true); }
  void Refresh();

  Ref<Text> tipDes;
  Ref<Text> subDes;
  Ref<Text> buyDes0;
  Ref<UButton> btnBuy;
  Color waitingColor;
  Color claimedColor;
};

}  // namespace fh
