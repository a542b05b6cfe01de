/*
 * Works out what one sport can buy and carries out the purchase. The object holds just the sport;
 * levels, prices and limits are read from the saved settings, the tables and the managers at each
 * call, so an Offer is only as fresh as the moment it was made. For that reason each Buy method
 * builds its own offer instead of taking one from the caller. Payment goes through Invest for gold
 * or Hire for diamonds, and only after it succeeds do the saved counters rise and the sounds, art
 * and main tasks follow.
 */
#include "game/progression/upgrade/sport_upgrades.h"

#include "engine/core/run_state.h"
#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/marketing/marketing_mgr_component.h"
#include "game/progression/upgrade/sport_reports.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"

namespace fh {
namespace {

// A held button buys faster than a building can bounce.
constexpr double kSecondsBetweenCelebrations = 0.3;

// One moment for all sports, so a level bought for one sport also holds back the celebration of
// another.
RunState<double> next_celebration;

DataTableMgrComponent& Tables() { return GameEntry::DataTableMgr(); }

}  // namespace

SportBaseSetting& SportUpgrades::Setting() const { return *GameEntry::SettingMgr().GetSportSetting(sport_); }

CoachSetting& SportUpgrades::Coaches() const { return *GameEntry::SettingMgr().GetCoachSetting(sport_); }

double SportUpgrades::MinuteProfit() const { return GameEntry::SportsMgr().GetSportMinuteProfit(sport_); }

GuestFlow SportUpgrades::Guests() const {
  // The order must match the fields of GuestFlow, arriving and then servable. Both are floats, so
  // a swap would still compile and turn AreGuestsTheLimit() round.
  return {GameEntry::MarketingMgr().GetCustomerMinuteBronSpeedVolume(),
          GameEntry::SportsMgr().GetCustomerMinuteVolume(sport_)};
}

int SportUpgrades::ShownLevel() const {
  const DRSportStage* stage = Tables().GetDRSportStage(sport_);
  // With a MaxLv of 100, a saved level of 120 is shown as 100. Without a stage row the saved level
  // is shown as it is.
  return stage != nullptr ? std::min(stage->MaxLv, Setting().m_Lv) : Setting().m_Lv;
}

int SportUpgrades::LevelLimit() const {
  const DRRebronData* rebirth = Tables().GetRebornData();
  // Sport numbers count from 1 and the list from 0: sport 3 needs at least three entries and reads
  // index 2.
  const bool has_limit = rebirth != nullptr && SportNumber(sport_) <= std::ssize(rebirth->VenueLevelLimits);
  return has_limit ? rebirth->VenueLevelLimits[SportNumber(sport_) - 1] : 0;
}

int SportUpgrades::LevelForNextPlace() const {
  const DRSportEquipment* places = Tables().GetDRSportEquipment(sport_);
  // The result 0 covers three cases: no row, no further place to buy, and a level that is already
  // high enough. If the row asks for level 50, level 30 gives 50 and level 50 gives 0.
  if (places == nullptr || Setting().m_SportNum >= Tables().GetSportEquipmentMaxNum(sport_)) return 0;
  return Setting().m_Lv < places->Lv ? places->Lv : 0;
}

const DRSportStage* SportUpgrades::NewStage() const {
  const DRSportStage* stage = Tables().GetDRSportStage(sport_);
  // Equality makes this true at one level only. A stage with MinLv 25 is new at 25 and no longer
  // at 26, so its art is not loaded again with each later level.
  const bool is_new = stage != nullptr && stage->MinLv == Setting().m_Lv;
  return is_new && GameEntry::SportsMgr().GetSport(sport_) ? stage : nullptr;
}

Offer SportUpgrades::Level() const {
  if (Setting().m_Lv >= Tables().GetMaxLv(sport_)) return {};
  return Offer::ForGold(GameEntry::SportsMgr().GetUpgradePrice(sport_));
}

Offer SportUpgrades::Place() const {
  Offer offer = Offer::ForGold(GameEntry::SportsMgr().GetUpgradeNumPrice(sport_));
  // Only the permission is withdrawn. The price stays in the offer, so it can still be read while
  // the place waits for its level.
  if (LevelForNextPlace() > 0) offer.canBuy = false;
  return offer;
}

Offer SportUpgrades::TimeLevel() const {
  if (Setting().m_TimeLv >= Tables().GetTotalTimeLv(sport_)) return {};
  return Offer::ForGold(GameEntry::SportsMgr().GetUpgradeTimePrice(sport_));
}

Offer SportUpgrades::ProfitCoach() const {
  const DRSportCoach* coach = Tables().GetSportProfitCoach(sport_);
  return coach != nullptr && coach->NextEffect >= 1 ? Offer::ForDiamonds(coach->Diamond) : Offer{};
}

Offer SportUpgrades::TimeCoach() const {
  // He is hired once: any level above 0 ends the offer.
  return Coaches().m_TimeImproveLv > 0 ? Offer{} : Offer::ForDiamonds(TimeCoachPrice());
}

int SportUpgrades::TimeCoachPrice() const { return Tables().GetSportTimeCoachPrice(sport_); }

bool SportUpgrades::BuyLevel() const {
  if (!Invest(Level())) return false;
  const int level = ++Setting().m_Lv;
  // The level rises by one per purchase, so the equality holds just for the purchase that reaches
  // Lucklevel.
  if (level == Tables().DrContent().Lucklevel && HUDForm::Instance()) HUDForm::Instance()->ShowTableturn();
  // Reads the level of Arrow, whichever sport has just been raised.
  GameEntry::SettingMgr().SevenActivity.OpenIfReached(GameEntry::SettingMgr().Arrow.m_Lv);
  CelebrateLevel();
  // Must come after the increment, because NewStage() compares the saved level. A result also
  // guarantees that the building exists, so the next line needs no check of its own.
  if (NewStage() != nullptr) {
    GameEntry::SportsMgr().GetSport(sport_)->UpdateArt([] {
      GameEntry::PlusMgr().CheckAndActiveNextSportPlus();
      GameEntry::PlusMgr().ActiveArrowSportPos();
    });
  }
  MainTaskMgr::Instance()->Get(MainTaskType::SportLevel, sport_, level);
  return true;
}

bool SportUpgrades::BuyPlace() const {
  if (!Invest(Place())) return false;
  PlaySound(SoundId::Click);
  const int places = ++Setting().m_SportNum;
  if (const Ref<BaseSport> building = GameEntry::SportsMgr().GetSport(sport_)) {
    // Input goes off before the update starts, since UpdateArt may call back at once. In the other
    // order that callback would come first and input would stay off.
    EventSystemComponent::Instance()->SetActive(false);
    building->UpdateArt([] { EventSystemComponent::Instance()->SetActive(true); });
  }
  MainTaskMgr::Instance()->Get(MainTaskType::SportPlaces, sport_, places);
  GameEntry::PlusMgr().ActiveArrowSportPos();
  GameEntry::PlusMgr().GetNextArrowPos(sport_);
  return true;
}

bool SportUpgrades::BuyTimeLevel() const {
  if (!Invest(TimeLevel())) return false;
  PlaySound(SoundId::Click);
  ++Setting().m_TimeLv;
  return true;
}

bool SportUpgrades::BuyProfitCoach() const {
  return Hire(ProfitCoach(), Coaches().m_ProfitImproveLv, "profit");
}

bool SportUpgrades::BuyTimeCoach() const { return Hire(TimeCoach(), Coaches().m_TimeImproveLv, "time"); }

bool SportUpgrades::Invest(const Offer& offer) const {
  // The permission is tested first, so a refused offer never reaches the wallet.
  if (!offer.canBuy || !GameEntry::SettingMgr().Common.TakeOffGoldCoin(offer.price)) return false;
  // Adds up the gold put into this sport: purchases at 200 and 300 raise it by 500.
  Setting().m_Value += offer.price;
  return true;
}

// The wallet saves at the end of the frame, and the coach with it.
bool SportUpgrades::Hire(const Offer& offer, int& coach_level, const std::string& position) const {
  // Converted once, so that the amount charged and the amount reported are the same whole number.
  const int diamonds = static_cast<int>(offer.price);
  if (!offer.canBuy || !GameEntry::SettingMgr().Common.TakeOffDiamond(diamonds)) return false;
  PlaySound(SoundId::Click);
  // coach_level refers to the saved setting itself, so the increment both stores the new level and
  // passes it to the report.
  SportReports::Coach(sport_, position, ++coach_level, diamonds);
  return true;
}

void SportUpgrades::CelebrateLevel() const {
  const Ref<BaseSport> building = GameEntry::SportsMgr().GetSport(sport_);
  // A celebration at 10.0 seconds blocks those up to 10.3; a level bought at 10.2 still counts,
  // but silently. Without a building the click is skipped as well, and the waiting time does not
  // start.
  if (!building || Time::Now() <= *next_celebration) return;
  *next_celebration = Time::Now() + kSecondsBetweenCelebrations;
  building->PlayParticle();
  PlaySound(SoundId::Click);
  building->PlayBuildingUpgradeAnimation();
}

}  // namespace fh
