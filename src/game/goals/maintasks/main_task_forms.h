// The two forms of the main-task chain.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class TaskDoneTip;
class Text;

// Pays the reached task, twice over for a video where the task offers that. A failed video leaves it open.
class TaskRewardForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void BtnWatch();
  void BtnClose();
  void Claim(int multiple);

  Ref<Text> description;
  Ref<Text> rewardText;
  Ref<Object> goldIcon;
  Ref<Object> diamondIcon;
  Ref<Object> adBtn;
};

// Announces a reached task while the main screen is hidden, and closes by itself.
class TaskTipForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  Ref<TaskDoneTip> tip;
};

}  // namespace fh
