// The offer to remove ads, which lasts for good, and the small panel that advertises it inside other forms.
#pragma once

#include <string>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Text;
class UButtonText;

class RemoveADForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickBtn();
  void OnClickClose() { CloseForm(true); }

  Ref<UButtonText> _btn;
};

class BuyRemoveADPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Update(); }
  void Update() override;

  // Names the reward that the form gives, for the line that shows once ads are removed.
  void SetTipKeyText(const std::string& tipText);

 private:
  void OnClickPurchaseBtn();

  Ref<Object> _toPurchase;
  Ref<Text> _purchasedText;
};

}  // namespace fh
