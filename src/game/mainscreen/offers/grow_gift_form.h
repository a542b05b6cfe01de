// The growth gift and its rows: first those that can be claimed, then those whose sport is still to be built.
#pragma once

#include "game/mainscreen/offers/growth_gifts.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Image;
class ScrollView;
class Text;
class UButton;
class UButtonText;

class GrowGiftForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

  void OnClickClaimBtn(const DRGrowGift& gift, Vec3 position);
  void OnClickGoToBtn();

 private:
  void OnClickPurchaseBtn();
  void OnClickCloseBtn() { CloseForm(true); }
  void RefreshPage();

  Ref<UButtonText> purchaseBtn;
  Ref<ScrollView> list;
};

class GrowGiftItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // Of the sports that are still to be built, only the next has a way there.
  void Show(const DRGrowGift& gift, bool is_next_to_build);

 private:
  void OnClickClaimBtn();
  void OnClickGoToBtn() { Form().OnClickGoToBtn(); }
  GrowGiftForm& Form() const { return *GetObject().GetInParent<GrowGiftForm>(); }

  Ref<UButton> claimBtn;
  Ref<Text> claimTxt;
  Ref<UButton> gotoBtn;
  Ref<Image> iconImg;
  Ref<Text> descTxt;
  Ref<Text> diamondTxt;

  int ItemId = 0;
};

}  // namespace fh
