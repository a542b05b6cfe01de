// What is saved of the achievements, the tutorial and the timed match.
#pragma once

#include <vector>

#include "game/foundation/settings/base_setting_object.h"

namespace fh {

struct TaskSetting : SettingObject<TaskSetting> {
  static constexpr char settingName[] = "Setting.TaskSetting";

  std::vector<int> achievedTask;  // claimed
  std::vector<int> tipedTask;     // announced as done

  void Describe(Fields& fields) override;
};

struct GuideSetting : SettingObject<GuideSetting> {
  static constexpr char settingName[] = "Setting.GuideSetting";
  static constexpr int kNoGuide = -1;

  int GuideId = 1;  // the running tutorial, or kNoGuide
  int GuideStepIndex = 0;
  // How far the first customer has come.
  bool FirstCustomerGate = false;
  bool FirstCustomerChange = false;
  bool FirstCustomerPrepareArrow = false;
  bool FirstCustomerArrowed = false;
  std::vector<int> FinishedIds;
  bool IsNewGuide = true;   // false in a save that the tutorial has yet to convert
  bool IsADDouble = false;  // a sport's upgrade form has been closed

  bool IsAtFirstStep() const { return GuideId == 1 && GuideStepIndex == 0; }
  bool IsFinished(int guide_id) const;
  void MarkFinished(int guide_id);
  void ChooseNone();

  void Describe(Fields& fields) override;
  bool IsValid() const override { return GuideId == kNoGuide || GuideId >= 1; }
};

struct MatchSetting : SettingObject<MatchSetting> {
  static constexpr char settingName[] = "Setting.MatchSetting";

  int LastRank = 4;
  bool HasFinished = false;  // a match has been paid, so LastRank is a rank the player reached

  void Describe(Fields& fields) override;
  bool IsValid() const override { return LastRank >= 1; }
};

}  // namespace fh
