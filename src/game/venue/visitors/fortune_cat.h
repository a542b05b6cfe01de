// The fortune cat stands in the venue of a player who held the starter pack when it opened. Its form tells
// what the pack does for the gates.
#pragma once

#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/taps/base_click_eventer.h"

namespace fh {

class Text;

class ZhaoCaiMao final : public BaseClickEventer {
 public:
  void OnStart() override;
  void OnClick() override;
};

class ZhaoCaiMaoForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseForm(true); }

  Ref<Text> effectText;
};

}  // namespace fh
