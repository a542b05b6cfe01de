// The collection: every card that this venue can use, by group, as it stands at each opening.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class ItemUpgrade;
class ScrollView;

class CardForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  // Makes the list anew. The new marks that it shows have then been seen.
  void Size();
  void OnClickCloseBtn() { CloseForm(true); }
  void OnClickContinueBtn();

  Ref<ScrollView> scroll;
  Ref<Object> grid;
  Ref<Object> redPoint;
  // What the list is made of: a group's heading, the holder of its cards, and a card.
  Ref<Object> itemTittle;
  Ref<Object> itemGroup;
  Ref<ItemUpgrade> itemUpgrade;
};

}  // namespace fh
