// Lists the cards that one of the shop's boxes can give, as they stand at each opening. Its start data is the
// BoxType.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class ItemUpgrade;
class ScrollView;

class BoxCardViewForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void LoadCardList(Object& content, const std::vector<int>& idList);
  void OnClickCloseButton() { CloseForm(true); }

  Ref<ScrollView> sr;
  Ref<ItemUpgrade> preObj_ItemUpgrade;
  // By box type.
  std::vector<Ref<Object>> headings;
};

}  // namespace fh
