/*
 * Decides which sport can be built, takes the gold and adds the sport. GetBuildType sorts a sport
 * into one of four states, GetBuildOffer turns that state into an offer, and Build goes ahead on
 * that offer alone. The list of opened sports in the settings is the shared state, and it is
 * changed before the tasks, the report and the venue's update follow. Unveil finishes the job once
 * the sports manager's update is done.
 */
#include "game/progression/administration/administration_mgr_component.h"

#include "engine/tweens/tween.h"
#include "framework/resources/resource_component.h"
#include "game/foundation/loading/prepared_templates.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/upgrade/sport_reports.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"
#include "game/venue/vending/vending_mgr_component.h"

namespace fh {
namespace {

constexpr float kFireworksDelay = 0.6f;
constexpr float kFlightSpeed = 5;

const DRSportUnlock* UnlockRow(SportEnum sport) {
  return Table<DRSportUnlock>().GetDataRow(SportNumber(sport));
}

}  // namespace

// A sport without a row has the price 0, but GetBuildType keeps such a sport from being offered
// for it.
double AdministrationMgrComponent::GetBuildPrice(SportEnum sport) const {
  const DRSportUnlock* unlock = UnlockRow(sport);
  return unlock != nullptr ? unlock->UnlockPrice : 0;
}

AdministrationBuildItemType AdministrationMgrComponent::GetBuildType(SportEnum sport) const {
  using enum AdministrationBuildItemType;
  const SettingMgrComponent& settings = GameEntry::SettingMgr();
  if (settings.SportGroup.IsOpened(sport)) return Builded;
  const DRSportUnlock* unlock = UnlockRow(sport);
  // The rebirth count must lie above the row's number: with UnlockRebronNum 2, a RebronLv of 2
  // still waits and 3 passes. A missing row counts as waiting too.
  if (unlock == nullptr || unlock->UnlockRebronNum >= settings.Common.RebronLv)
    return ConditionBuildForRebornLv;
  return sport == GameEntry::SportsMgr().GetNextNeedOpenSport() ? ToBuild : ConditionBuildForPreviousVenue;
}

Offer AdministrationMgrComponent::GetBuildOffer(SportEnum sport) const {
  if (GetBuildType(sport) != AdministrationBuildItemType::ToBuild) return {};
  return Offer::ForGold(GetBuildPrice(sport));
}

bool AdministrationMgrComponent::CanBuildNext() const {
  return GetBuildOffer(GameEntry::SportsMgr().GetNextNeedOpenSport()).canBuy;
}

bool AdministrationMgrComponent::Build(SportEnum sport, Action make_way) {
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  const Offer offer = GetBuildOffer(sport);
  // Payment is the last test, so a refused offer costs nothing, and a failed payment returns
  // before the sport is added.
  if (!offer.canBuy || !settings.Common.TakeOffGoldCoin(offer.price)) return false;
  PlaySound(SoundId::Click);

  std::vector<SportEnum>& built = settings.SportGroup.m_OpenedSports;
  // Read before push_back, which makes the new sport the last. The list must already hold a sport
  // here.
  const SportEnum previous = built.back();
  built.push_back(sport);
  // The templates of the sport after this one are prepared ahead; the check covers a sport that
  // has no successor.
  if (IsSport(NextSportEnum(sport)))
    GameEntry::Resource().PrepareTemplates(PreparedTemplates::ForSport(NextSportEnum(sport)));
  settings.Common.GetSportForeverSetting(sport).isFirstBuild = true;
  MainTaskMgr::Instance()->Get(MainTaskType::SportPlaces, sport, 1);
  MainTaskMgr::Instance()->Get(MainTaskType::BuiltSports, static_cast<int>(built.size()));
  SportReports::Built(sport, previous);

  // Unveil turns touch on again, so it has to stay the completion of this update. A return added
  // between the two would leave input off.
  EventSystemComponent::Instance()->SetActive(false);
  // The callback may run after this call has ended, so it owns `make_way` and checks its Ref to
  // the component before using it.
  GameEntry::SportsMgr().UpdateAll([self = Ref(this), sport, make_way = std::move(make_way)] {
    if (self) self->Unveil(sport, make_way);
  });
  GameEntry::VendingMgr().UpdateAll([] {});
  GameEntry::PlusMgr().CheckAndActiveNextSportPlus();
  return true;
}

void AdministrationMgrComponent::Unveil(SportEnum sport, const Action& make_way) {
  // Comes before the early return below, so touch is back even when the flight is skipped.
  EventSystemComponent::Instance()->SetActive(true);
  SportMgrComponent& sports = GameEntry::SportsMgr();
  sports.UpdateAllFastExercise();
  sports.AllocSingleSportsHUDMesh();

  const Ref<BaseSport> building = sports.GetSport(sport);
  if (!building || GameEntry::GuideMgr().IsGuiding) return;
  make_way();
  // The 0.6 seconds lie between `make_way` and the flight. The effect and its sound start together
  // with the camera's move, not on its arrival.
  Tween::Delay(building.Get(), kFireworksDelay, [building] {
    CameraActionMgr::Instance()->FocusCameraOnTarget(kFlightSpeed, building->Center());
    EffectMgr::Instance()->Play(EffectName::Build, building->UpgradeParticlePos());
    PlaySound(SoundId::Fireworks);
  });
}

}  // namespace fh
