// The summary after the seventh day, which pays what was earned and not claimed. With nothing to pay it
// closes at once.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Text;

class SevenRewardForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void OnClickContinue();

  Ref<Object> diamondLine;
  Ref<Text> diamondText;
  Ref<Object> athleteLine;
};

}  // namespace fh
