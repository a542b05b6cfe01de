/*
 * Keeps two lists of sport buildings and sends customers to them. RegistSport adds to m_AllSports,
 * which UpdateAll, Clear and the boost go through. AddOpenedSport and RemoveOpenedSport maintain
 * m_OpenedSports, which lookups and the routing of customers use, so a building outside it gets no
 * customers from here.
 */
#include "game/sports/manager/sport_mgr_component.h"

#include "engine/core/log.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/utilities/multi_async_callback.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/upgrade/sport_upgrade_data.h"
#include "game/sports/single/base_single_sport.h"
#include "game/venue/customers/customer.h"

namespace fh {

void SportMgrComponent::RegistSport(BaseSport& sport) { m_AllSports.emplace_back(sport); }

void SportMgrComponent::AddOpenedSport(BaseSport& sport) {
  // One building per sport: a second one with the same SportEnum is ignored.
  if (!GetSport(sport.SportEnum())) m_OpenedSports.emplace_back(sport);
}

void SportMgrComponent::RemoveOpenedSport(BaseSport& sport) { std::erase(m_OpenedSports, &sport); }

Ref<BaseSport> SportMgrComponent::GetSport(SportEnum sport) const {
  const auto found = std::ranges::find(m_OpenedSports, sport, &BaseSport::SportEnum);
  return found == m_OpenedSports.end() ? nullptr : *found;
}

SportEnum SportMgrComponent::GetNextNeedOpenSport() const {
  const std::vector<SportEnum>& built = GameEntry::SettingMgr().SportGroup.m_OpenedSports;
  // Continues from the sport built last, which is the end of the list. The test keeps back() from
  // being called on an empty vector.
  return built.empty() ? SportEnum::None : NextSportEnum(built.back());
}

void SportMgrComponent::UpdateAll(Action callback) {
  // One more than the buildings, so that the callback cannot come before the last has been asked.
  const auto counter =
      MultiAsyncCallback::Create(static_cast<int>(m_AllSports.size()) + 1, std::move(callback));
  // Emptied before the buildings are asked, so that no entry from an earlier round remains.
  m_OpenedSports.clear();
  for (const Ref<BaseSport>& sport : m_AllSports) {
    Log::Debug("已有的场馆：{0}", SportName(sport->SportEnum()));
    sport->UpdateArt(counter);
  }
  // The extra call: with 3 buildings the counter expects 4, and with none this call alone
  // completes it.
  counter.OnOneCallBack();
}

void SportMgrComponent::Clear() {
  for (const Ref<BaseSport>& sport : m_AllSports) sport->Clear();
  // Ends a running boost together with its timer; the checks for a crowd then start afresh after a
  // second.
  StopFastExercise();
  StartUpdateFastExerciseBtn(1);
}

void SportMgrComponent::AllocSingleSportsHUDMesh() {
  for (const Ref<BaseSport>& sport : m_OpenedSports) {
    if (const auto single = sport.As<BaseSingleSport>()) single->AllocHUDMesh();
  }
}

void SportMgrComponent::ShowFamous() {
  for (const Ref<BaseSport>& sport : m_OpenedSports) sport->ShowFamous();
}

void SportMgrComponent::ShowUpgradeForm(SportEnum sport) {
  if (sport == SportEnum::None) return;
  // Closes the form opened before, so that two upgrade panels do not stack up.
  TryHideUIForm(UpgradeFormSerialId);
  UpgradeFormSerialId =
      OpenUIForm(IsSingle(sport) ? UIFormId::SingleSportUpgradePanel : UIFormId::MultiSportUpgradePanel,
                 SportUpgradeData::Create(sport));
}

// Customers leave angry only if no sport is open; those who have been sent to every open sport
// leave normally.
void SportMgrComponent::GoTo(Ref<Customer> customer) {
  if (m_OpenedSports.empty()) {
    customer->GoOutAngry();
  } else if (const Ref<BaseSport> sport = GetLineUpMinSport(*customer)) {
    sport->GoTo(customer);
  } else {
    customer->GoOut();
  }
}

Ref<BaseSport> SportMgrComponent::GetLineUpMinSport(const Customer& customer) const {
  Ref<BaseSport> roomiest;
  for (const Ref<BaseSport>& sport : m_OpenedSports) {
    if (std::ranges::count(customer.SportedEnums, sport->SportEnum()) > 0) continue;
    // The comparison is strict, so the earlier sport wins a tie: with 3, 5 and 5 empty places the
    // second is chosen. The first candidate is taken whatever its number, so a full sport can be
    // returned too.
    if (!roomiest || sport->EmptyOccupyNum() > roomiest->EmptyOccupyNum()) roomiest = sport;
  }
  return roomiest;
}

}  // namespace fh
