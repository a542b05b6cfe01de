// Changes the venue's name: the first time for nothing, and then for diamonds. It stays open afterwards.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class InputField;
class Text;

class RenameForm final : public UGuiForm {
 public:
  static constexpr int kDiamondPrice = 200;

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void OnClickConfirmBtn();
  void OnClickCloseBtn() { CloseForm(true); }
  void Refresh();

  Ref<Text> placeHolderText;
  Ref<InputField> inputField;
  // One of the two says what the next change costs.
  Ref<Object> freeLabel;
  Ref<Object> priceRow;
  Ref<Text> priceText;
};

}  // namespace fh
