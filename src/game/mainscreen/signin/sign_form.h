// The sign-in calendar: four weeks of cells, the buttons for today's claim, and a panel that explains a day.
// It closes after a claim, and follows the date while it is open.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class SignDayView;
class SignItem;
class SignItemGroup;
class Text;

class SignForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

  // The wait until a day can be claimed, as the calendar's cell shows it.
  static std::string ConvertTime(double seconds);

 private:
  void OnClickSignSureBtn();
  void OnClickAD();
  void OnClickDay(int day);
  void OnClickDescClose();
  void OnClickClose() { CloseForm(true); }

  void GiveRward(int date, bool isDouble);
  void RefreshPage();
  void RefreshItem(int day);
  void UpdateTimeText();
  SignItem& Item(int day) const;

  std::vector<Ref<SignItemGroup>> _signItemGroups;
  std::vector<Sprite> _awardTypeSprites;
  // A cell's background, and that of a week's last.
  Sprite normal, current, bigNormal, bigCurrent;
  Ref<Text> titleText;
  Ref<Object> adBtn;
  Ref<Object> signSureButton;
  Ref<Object> claimedObj;
  Ref<SignDayView> descObj;
  Ref<Object> basketPreviewObj;
  Ref<Object> doublePreviewObj;

  int shown_date_ = 0;
  bool has_won_double_profit_ = false;
};

}  // namespace fh
