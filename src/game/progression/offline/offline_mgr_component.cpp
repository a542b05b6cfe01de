/*
 * Turns the time since lastGameTime into gold, and fills the sports with customers at the start of
 * play. Whether something is due, how much, and whether the form may open all derive from that one
 * timestamp, so moving it forward is what settles an absence. Collect does that together with the
 * payment.
 */
#include "game/progression/offline/offline_mgr_component.h"

#include <algorithm>

#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr int kPlacesPerCustomer = 3;
constexpr float kCrowdSpacing = 0.5f;

CommonSetting& Common() { return GameEntry::SettingMgr().Common; }

}  // namespace

void OfflineMgrComponent::InitSportCustomer() const {
  const auto& settings = GameEntry::SettingMgr();
  const std::vector<SportEnum>& built = settings.SportGroup.m_OpenedSports;
  // With archery as the only sport and fewer than two places there, nobody is put in.
  if (built == std::vector{SportEnum::Arrow} && settings.Arrow.m_SportNum < 2) return;

  int lockers = GameEntry::LockerMgr().GetLockerNum();
  for (const SportEnum kind : built) {
    const Ref<BaseSport> sport = GameEntry::SportsMgr().GetSport(kind);
    if (!sport) continue;
    const Object& check_point = sport->LineUpPoint().CheckPoint();
    // One customer for every three places, rounded up: 7 places give three customers, standing 0,
    // 0.5 and 1 in front of the check point.
    for (int i = 0; i * kPlacesPerCustomer < settings.GetSportSetting(kind)->m_SportNum; ++i) {
      GameEntry::CustomerMgr().CreateCustomer(
          sport, check_point.Position() + check_point.Forward() * (i * kCrowdSpacing));
      // The lockers are shared by all sports, so the earlier ones in the list are filled first and
      // the later ones may get nobody.
      if (--lockers <= 0) return;
    }
  }
}

double OfflineMgrComponent::GetOfflineProfitTime(bool is_vip) const {
  const double away = TimeUtility::Current() - Common().lastGameTime;
  // A clock set back makes the difference negative, which falls under the shortest absence and
  // gives 0. Three hours away pay 7200 seconds without the manager and no cards, but all 10800
  // with it.
  return away < kShortestAbsenceSeconds ? 0 : std::min<double>(away, GetLimitSeconds(is_vip));
}

float OfflineMgrComponent::GetLimitSeconds(bool is_vip) const {
  // The card counts in minutes: an effect of 30 raises the limit of 7200 seconds to 9000.
  return (is_vip ? kVipLimitSeconds : kLimitSeconds) + GameEntry::CardMgr().BonusSeconds(CardId::OfflineTime);
}

bool OfflineMgrComponent::IsProfitDue() const { return GetOfflineProfitTime(Common().offlineVip) > 0; }

std::optional<OfflineProfitData> OfflineMgrComponent::GetData() const {
  if (!IsProfitDue()) return std::nullopt;
  const double per_minute = GameEntry::SportsMgr().GetAllMinuteProfit() *
                            GameEntry::CardMgr().BonusFactor(CardId::OfflineProfit) *
                            GameEntry::DataTableMgr().DrContent().Offrevenuedecay;
  const double seconds = GetOfflineProfitTime(Common().offlineVip);
  const double vip_seconds = GetOfflineProfitTime(true);
  // Both amounts use the same rate and differ only in the seconds paid: at 100 a minute, 7200
  // seconds bring 12000.
  return OfflineProfitData{per_minute * seconds / 60, per_minute * vip_seconds / 60, seconds, vip_seconds};
}

void OfflineMgrComponent::Collect(double gold, Vec3 position) {
  Common().AddGoldCoin(gold, position);
  // From here on the absence is shorter than the minimum, so IsProfitDue turns false and the same
  // time cannot be paid again. Saving comes last, to include both the gold and the new time.
  Common().lastGameTime = TimeUtility::Current();
  GameEntry::SettingMgr().Save();
}

std::optional<int> OfflineMgrComponent::ShowProfit() {
  if (IsShowForm() || !IsProfitDue()) return std::nullopt;
  return uiFormSerialId = OpenUIForm(UIFormId::OfflinePanel);
}

bool OfflineMgrComponent::IsShowForm() const {
  const auto& ui = GameEntry::UI();
  // The id is kept after the form has closed, so the UI has to be asked whether it still stands
  // for an open or loading form.
  return uiFormSerialId && (ui.HasUIForm(*uiFormSerialId) || ui.IsLoadingUIForm(*uiFormSerialId));
}

bool OfflineMgrComponent::IsProfitWaiting() const {
  return IsShowForm() || (GameEntry::PopFormMgr().IsOfflineFormWanted() && IsProfitDue());
}

}  // namespace fh
