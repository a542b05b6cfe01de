/*
 * Turns changes in a sport into analytics events with named properties, and some of them into
 * attribution events as well. The values are read from the settings and tables at the time of the
 * call, so a report made before its change would carry the old numbers. The small helpers build
 * the properties, and Send and SendMilestone pass the events on.
 */
#include "game/progression/upgrade/sport_reports.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/progression/upgrade/sport_upgrades.h"

namespace fh {
namespace {

using Property = EventProperties::value_type;

// One attribution event: it is due when the rebirth level, the sport and the level all match.
struct Milestone {
  int rebirthLv;
  SportEnum sport;
  int level;
  std::string_view token;
};

// In the place of a level: the building of the sport.
constexpr int kBuilt = 0;

// clang-format off
constexpr Milestone kMilestones[] = {
    {1, SportEnum::Arrow, 50, "yo2rub"},
    {1, SportEnum::Arrow, 200, "ga8wel"},
    {1, SportEnum::Arrow, 300, "mu2sak"},
    {1, SportEnum::Basketball, kBuilt, "ke2wum"},
    {1, SportEnum::Basketball, 200, "bi3qor"},
    {1, SportEnum::Basketball, 300, "je6tal"},
    {1, SportEnum::Baseball, kBuilt, "pe9gux"},
    {1, SportEnum::Baseball, 200, "r8ydas"},
    {2, SportEnum::Swimming, kBuilt, "so2naw"},
    {2, SportEnum::Swimming, 300, "ci7laf"},
    {2, SportEnum::Boxing, kBuilt, "zu6nel"},
    {2, SportEnum::Boxing, 300, "su3kyn"},
    {3, SportEnum::Football, kBuilt, "do7wes"},
    {3, SportEnum::Football, 300, "ni8tep"},
    {4, SportEnum::Tennis, kBuilt, "ru6dex"},
    {4, SportEnum::Tennis, 300, "pa7hiz"},
    {5, SportEnum::Golf, kBuilt, "wo4hib"},
    {5, SportEnum::Golf, 300, "la4xem"},
};
// clang-format on

const CommonSetting& Common() { return GameEntry::SettingMgr().Common; }

Property Number(const char* name, int value) { return {name, std::to_string(value)}; }
Property Name(SportEnum sport) { return {"gym_name", std::string(SportName(sport))}; }
// The saved rebirth level counts from 1 for this purpose: a value of 1 is reported as 0 rebirths.
Property Rebirths() { return Number("birth_lev", Common().RebronLv - 1); }

Property Stage(SportEnum sport) {
  const DRSportStage* stage = GameEntry::DataTableMgr().GetDRSportStage(sport);
  // Zero stands for a sport that has no stage row.
  return Number("gym_step", stage != nullptr ? stage->Id : 0);
}

void Send(std::string_view event, const EventProperties& properties) {
  AdsMgr::Instance()->TAEventPropertie(event, properties);
}

void SendMilestone(SportEnum sport, int level) {
  for (const Milestone& milestone : kMilestones) {
    // The level must match exactly, not just be reached, so this has to be called for each level
    // in turn. Archery at level 50 sends its event at rebirth level 1, but nothing at rebirth
    // level 2.
    if (milestone.rebirthLv == Common().RebronLv && milestone.sport == sport && milestone.level == level)
      AdsMgr::Instance()->VXEventAdjust(milestone.token);
  }
}

}  // namespace

void SportReports::Built(SportEnum sport, SportEnum previous) {
  SendMilestone(sport, kBuilt);
  Send("gym_build", {Name(sport), Rebirths(), Number("online_day_num", Common().OnlineDay),
                     Number("last_sport_lv", SportUpgrades(previous).Setting().m_Lv)});
}

void SportReports::Level(SportEnum sport) {
  const SportUpgrades upgrades(sport);
  const int level = upgrades.Setting().m_Lv;
  // Only a level that begins a stage goes to analytics, which keeps a long series of purchases
  // from sending an event each.
  if (upgrades.NewStage() != nullptr)
    Send("gym_upgrade", {Number("gym_lv", level), Name(sport), Rebirths(), Stage(sport)});
  // Stands outside the condition, because a milestone need not begin a stage.
  SendMilestone(sport, level);
}

void SportReports::Coach(SportEnum sport, const std::string& position, int coach_level, int diamonds) {
  Send("gym_coach", {Name(sport), {"coach_pos", position}, Number("coach_lev", coach_level)});
  // The spending is reported apart from the hiring, under a name made of "coach_" and the
  // position.
  AdsMgr::Instance()->ReportDiamondsSpent("coach_" + position, diamonds);
}

void SportReports::FormClosed(SportEnum sport) {
  // Level, places and time level come from the same saved setting, so they describe one state of
  // the sport.
  const SportBaseSetting& saved = SportUpgrades(sport).Setting();
  Send("gym_upgrade_close",
       {Name(sport), Number("gym_lev", saved.m_Lv), Stage(sport), Number("gym_num", saved.m_SportNum),
        Number("gym_time_lv", saved.m_TimeLv), Rebirths()});
}

}  // namespace fh
