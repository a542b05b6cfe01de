// What guides start on and what steps wait for, by the numbers that the two tables use.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_team_button.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {
namespace {

// The tables hold these numbers, from 1 for kGuideFinished to 8 for kLevelAfterRebirth. A new one
// goes at the end, as one in between would shift the meaning of those after it.
enum Condition {
  kGuideFinished = 1,
  kGold,
  kTeamsOpen,
  kBasketballLevel,
  kRebirthAffordable,
  kRadioAffordable,
  kOutOfGoldAtArchery,
  kLevelAfterRebirth,
};

enum Wait { kPassedGate = 1, kChanged, kReadyToShoot, kHasShot, kBoxOpened, kDelayOver };

// The values of conditions that either hold or do not.
constexpr double kHolds = 100;
// The table's value is compared with this one, so it may be as high as 999 here, while the other
// conditions of this kind pass only up to 100.
constexpr double kRebirthHolds = 999;

SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }

// The price is of no use while another activity runs, so both must hold.
bool CanStartRadio() {
  MarketingMgrComponent& marketing = GameEntry::MarketingMgr();
  return marketing.GetActivityEnum() == MarketingEnum::None &&
         Saved().Common.goldcoin >= marketing.GetActivityOpenPrice(MarketingEnum::Radio);
}

}  // namespace

// The entries are functions so that each check reads the state of that moment. kGuideFinished has
// none, because its value is a guide's id and not a threshold; CheckCanGuide deals with it.
void GuideMgrComponent::RegisterFunc() {
  _conditionDict = {
      {kGold, [] { return Saved().Common.goldcoin; }},
      {kTeamsOpen, [] { return HUDTeamButton::AreTeamsWithinReach() ? kHolds : 0; }},
      {kBasketballLevel, [] { return Saved().Basketball.m_Lv; }},
      {kRebirthAffordable, [] { return GameEntry::RebronMgr().CanAffordNextLevel() ? kRebirthHolds : 0; }},
      {kRadioAffordable, [] { return CanStartRadio() ? kHolds : 0; }},
      {kOutOfGoldAtArchery, [] { return Saved().Guide.IsADDouble ? kHolds : 0; }},
      {kLevelAfterRebirth, [this] { return guideReborn ? Saved().Common.RebronLv : 0; }},
  };
  _waitDict = {
      {kPassedGate, [] { return Saved().Guide.FirstCustomerGate; }},
      {kChanged, [] { return Saved().Guide.FirstCustomerChange; }},
      {kReadyToShoot, [] { return Saved().Guide.FirstCustomerPrepareArrow; }},
      {kHasShot, [] { return Saved().Guide.FirstCustomerArrowed; }},
      {kBoxOpened, [this] { return BoxIsFinished; }},
      {kDelayOver, [this] { return isDelayFinish; }},
  };
}

// A threshold is met from its value upwards: for kBasketballLevel with 10, level 12 passes and
// level 9 does not. A yes-or-no condition yields 100 or 0 against its threshold. For
// kGuideFinished, an id of 0 or less asks for no earlier guide.
bool GuideMgrComponent::CheckCanGuide(int conditionKey, double conditionValue) const {
  if (conditionKey != kGuideFinished) return conditionValue <= GetConditionValue(conditionKey);
  const int guide_id = static_cast<int>(conditionValue);
  return guide_id <= 0 || Saved().Guide.IsFinished(guide_id);
}

// An unknown key counts as 0, so its guide is held back unless the table's value is 0 or less.
double GuideMgrComponent::GetConditionValue(int conditionKey) const {
  const auto getter = _conditionDict.find(conditionKey);
  return getter != _conditionDict.end() ? getter->second() : 0;
}

// An unknown id is not finished, so a step that waits for it does not move on by itself.
bool GuideMgrComponent::CheckWaitActionFinished(int waitActionId) const {
  const auto check = _waitDict.find(waitActionId);
  return check != _waitDict.end() && check->second();
}

}  // namespace fh
