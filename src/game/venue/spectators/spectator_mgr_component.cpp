/*
 * Alternates between a cooldown and a cheer cycle in which figures of one sport pop up cash. The
 * timer calls StartPopCircle(), which starts PopCircle() as a routine, and that ends in Pause(),
 * which sets the timer again. Taps come in through PayTap(), and their count decides whether the
 * cycle ends with an offer.
 */
#include "game/venue/spectators/spectator_mgr_component.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/spectators/base_spectator.h"
#include "game/venue/spectators/spectator_form.h"

namespace fh {
namespace {

constexpr char kStartTimer[] = "StartPopCircle";
constexpr int kSpectatorsInAPop = 2;

const DRAudience& Tuning() { return GameEntry::DataTableMgr().DRAudience(); }

// With a minute profit of 1000, an InComePer of 0.1 and a card factor of 1.5, a tap brings 150.
double GoldOfATap() {
  return GameEntry::SportsMgr().GetAllMinuteProfit() * Tuning().InComePer *
         GameEntry::CardMgr().BonusFactor(CardId::SpectatorReward);
}

}  // namespace

void SpectatorMgrComponent::StartSpectator() {
  StopAllRoutines();
  Pause();
}

void SpectatorMgrComponent::Pause() {
  SetCheering(false);
  RestartTimer(kStartTimer, Tuning().CoolDownTime, [this] { StartPopCircle(); });
}

void SpectatorMgrComponent::StartPopCircle() {
  // Also sets the cooldown timer, so while the sport is not opened the next try follows by itself.
  // Once a cycle does start, the timer is cancelled, and PopCircle() sets it again at its end.
  StartSpectator();
  click_count_ = 0;
  if (!GameEntry::SettingMgr().SportGroup.IsOpened(kSport)) return;
  CancelTimer(kStartTimer);
  StartRoutine(PopCircle());
}

Routine SpectatorMgrComponent::PopCircle() {
  SetCheering(true);
  // IntervalTime must be above 0 for the loop to end. An OverallTime of 30 with intervals of 4
  // gives 8 rounds, the last after 32 seconds.
  for (float elapsed = 0; elapsed < Tuning().OverallTime; elapsed += Tuning().IntervalTime) {
    co_await Seconds(Tuning().IntervalTime);
    for (int pick = 0; pick < kSpectatorsInAPop; ++pick) {
      // Read anew for each pick, so the figure picked first is not picked again in the same round.
      const std::vector<Ref<BaseSpectator>> seated = GetNoPopSpectators();
      if (!seated.empty()) Random::Pick(seated)->ShowPopCash();
    }
  }
  if (click_count_ >= Tuning().NeedClickTimes && !GameEntry::GuideMgr().IsGuiding)
    OpenUIForm(UIFormId::Spectator, SpectatorFormData::Create(kSport, click_count_));
  // Not StartSpectator(), which would stop the very routine that is running here.
  Pause();
}

void SpectatorMgrComponent::SetCheering(bool is_cheering) {
  is_cheering_ = is_cheering;
  if (const auto hud = HUDForm::Instance()) hud->ShowSpectatorBtn(is_cheering);
}

std::vector<Ref<BaseSpectator>> SpectatorMgrComponent::GetNoPopSpectators() {
  // A copy, so that the erasing below leaves the figures' own list whole.
  std::vector<Ref<BaseSpectator>> spectators = BaseSpectator::OfSport(kSport);
  std::erase_if(spectators, [](Ref<BaseSpectator> spectator) { return spectator->IsAwardShown(); });
  return spectators;
}

double SpectatorMgrComponent::PayTap(Vec3 position) {
  const double gold = GoldOfATap();
  GameEntry::SettingMgr().Common.AddGoldCoin(gold, position);
  Log::Debug("观众加钱:{}", gold);
  ++click_count_;
  return gold;
}

// Ten taps at 100 have paid 1000; with a multiplier of 3 this gives 2000 more. It uses the value
// of a tap at the time of the call.
double SpectatorMgrComponent::RewardFor(int taps) { return GoldOfATap() * taps * (Tuning().Multiplier - 1); }

}  // namespace fh
