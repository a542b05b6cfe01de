// Pages through the rebirth levels, from the current one. A card of question marks follows the last.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class EasyAutoGrid;
class ScrollView;
class Text;

class RebronForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void UpdateShow();
  void OnCenter(int childIndex, int totalCount);
  void Turn(int pages);
  void OnClickNext() { Turn(+1); }
  void OnClickLast() { Turn(-1); }
  void OnClickCloseButton() { CloseForm(true); }
  EasyAutoGrid& AutoGrid() const;

  Ref<ScrollView> m_Scroll;
  Ref<Object> m_NextBtn;
  Ref<Object> m_LastBtn;
  Ref<Text> m_IndexText;

  int curIndex = 0;
};

}  // namespace fh
