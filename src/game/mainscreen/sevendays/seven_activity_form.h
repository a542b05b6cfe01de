// The seven-day activity's form: the points and what they earn, and the tasks of each day that has come. It
// opens on today's.
#pragma once

#include <vector>

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class ScrollView;
class SevenActivityDayTab;
class SevenActivityProcessRewardItem;
class Slider;
class Text;

class SevenActivityForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

  void UpdateForm();

 private:
  void UpdateRewards();
  void OnClickDayButton(int day);
  void OnClickRewardButton(int Id);
  void OnClickFamousBtn();
  void OnClickCloseButton() { CloseForm(true); }

  std::vector<Ref<SevenActivityDayTab>> dayTabs;
  // By reward id - 1.
  std::vector<Ref<SevenActivityProcessRewardItem>> rewardItems;
  Ref<ScrollView> taskList;
  Ref<Slider> pointBar;
  Ref<Text> pointText;
  Ref<Object> particles;

  int selected_day_ = 1;
};

}  // namespace fh
