// The offers of one lasting perk each. Their forms stay open after the grant, with the button disabled, and
// whatever it brings to the venue is shown when they close.
#pragma once

#include <string>
#include <string_view>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Text;
class UButtonText;

class OfflineVipForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickPurchaseButton();
  void OnClickCloseButton() { CloseForm(true); }

  Ref<UButtonText> m_PurchaseBtn;
  Ref<Text> plainHours;
  Ref<Text> managerHours;
};

// The golden statue.
class SpecialDiscountForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickEmployBtn();
  void OnClickClose() { CloseForm(true); }

  Ref<UButtonText> _btn;
  Ref<Object> _hideObj;  // only while the statue is not owned
  Ref<Text> _diamond;

  bool _needShowStatue = false;
};

// The festival gift.
class SantaClausForm : public UGuiForm {
 public:
  // What a price such as "$2.00" was before its discount. Empty for one without a number.
  static std::string GetOldPriceStr(std::string_view currentPrice);

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickPurchaseBtn();
  void OnClickCloseBtn() { CloseForm(true); }

  Ref<UButtonText> purchaseBtn;
  Ref<Text> oldPrice;
  Ref<Text> diamondNum;

  bool needFocus = false;
};

}  // namespace fh
