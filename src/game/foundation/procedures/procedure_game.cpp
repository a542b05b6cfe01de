/*
 * Starts play and keeps it running. OnEnter turns off the loading mode, starts the managers,
 * allows input, takes down the loading screen and marks the game as loaded. OnUpdate does the work
 * of each frame and gathers time for Tick, which does the slower work: the match schedule, the
 * rating prompt, the login count and a requested Santa Claus.
 */
#include "game/foundation/procedures/procedure_game.h"

#include <utility>

#include "engine/host/links.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/sounds/audio_listener_instance.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/match/match_mgr_component.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/notifications/notification_mgr_component.h"
#include "game/mainscreen/offers/offers.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/mainscreen/signin/sign_calendar.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/back_key_listener.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"
#include "game/venue/busy/busy_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/investor/investor_mgr_component.h"
#include "game/venue/spectators/spectator_mgr_component.h"
#include "game/venue/traffic/car_mgr_component.h"

namespace fh {
namespace {

constexpr std::string_view kStoreLink = "store";

constexpr float kTickSeconds = 1;
// Counted on Time::Now() from the tick that first finds baseball open.
constexpr double kRatingWaitSeconds = 300;

void StartSound() {
  PlayBackgroundMusic();
  // The saved audio choice is applied to the listener; the background music is started either way.
  if (GameEntry::SettingMgr().Common.IsOpenAudio) {
    AudioListenerInstance::Instance()->Open();
  } else {
    AudioListenerInstance::Instance()->Close();
  }
}

// Sends one summary of the saved progress at the start of play. The values are sent as text, and
// "door_lev" is the number of opened gates.
void ReportStart() {
  const SettingMgrComponent& settings = GameEntry::SettingMgr();
  const std::vector<SportEnum>& built = settings.SportGroup.m_OpenedSports;
  std::string levels;
  for (const SportEnum sport : kAllSports)
    levels += (levels.empty() ? "" : ",") + std::to_string(settings.GetSportSetting(sport)->m_Lv);
  // The opened sports are read as being in the order of opening, so the last entry is the newest.
  // With none open, Arrow stands in, since back() on an empty vector is undefined.
  const SportEnum last_built = built.empty() ? SportEnum::Arrow : built.back();
  AdsMgr::Instance()->TAEventPropertie("gt_init_info",
                                       {{"birth_lev", std::to_string(settings.Common.RebronLv - 1)},
                                        {"coin_left", ToUString(settings.Common.goldcoin)},
                                        {"diamond_left", std::to_string(settings.Common.diamond)},
                                        {"door_lev", std::to_string(settings.GateGroup.openedGates.size())},
                                        {"locker_lev", std::to_string(settings.Locker.m_Lv)},
                                        {"last_gym_name", std::string(SportName(last_built))},
                                        {"gym_lev", levels}});
}

// Brings saved levels down to the highest one that the tables have: a level of 120 with a maximum
// of 100 becomes 100. Lower levels stay as they are.
void ClampSportLevels() {
  for (const SportEnum sport : kAllSports) {
    const int max_lv = GameEntry::DataTableMgr().GetMaxLv(sport);
    // A reference, so the assignment below changes the setting itself.
    int& lv = GameEntry::SettingMgr().GetSportSetting(sport)->m_Lv;
    // A maximum below 1 gives no usable limit, and the level is then left alone.
    if (max_lv >= 1) lv = std::min(lv, max_lv);
  }
}

}  // namespace

void ProcedureGame::OnEnter() {
  GameMainStopwatch::Start();
  // Ends the loading mode that ProcedureChangeScene turned on before it prepared the templates.
  Templates::SetLoading(false);
  GameEntry::CustomerMgr().ReceptionBorn();
  GameEntry::CustomerMgr().SantaClausBorn();
  GameEntry::CustomerMgr().TarvoStarBorn(false);
  GameEntry::CustomerMgr().GuideFirstBron();
  GameEntry::CarMgr().StartUpdateCar();
  GameEntry::CarMgr().StartUpdateBusBtn();
  GameEntry::CustomerMgr().StartUpdatePasser();
  GameEntry::InvestorMgr().StartBorn();
  GameEntry::SportsMgr().StartUpdateFastExerciseBtn(1);

  // Input is allowed only from here, after the first customers, cars and the investor have been
  // started.
  CameraActionMgr::Instance()->CanInput = true;
  EventSystemComponent::Instance()->SetActive(true);

  GameEntry::GuideMgr().StartCheckGuide();

  GameEntry::OfflineMgr().InitSportCustomer();
  GameEntry::GateMgr().StartTime = Time::Now();
  GameEntry::GateMgr().InitCustomers();

  BackKeyListener::SetIsEnable(true);
  StartSound();
  ReportStart();
  // The loading screen stays up until the setup above is done.
  Loading::Destroy();

  GameEntry::MatchMgr().StartMatch();

  GameEntry::PopFormMgr().StartCheckPopForms();
  GameEntry::NotificationMgr().RefreshNotification(false);
  GameEntry::SettingMgr().AutoSave();

  GameEntry::SportTeamMatchMgr().RefreshSchedule();
  GameEntry::SportsMgr().ShowFamous();

  GameMainStopwatch::Stop("游戏设置");
  // ProcedureLaunch set this to false; it turns true only at this point of the start.
  GameEntry::DataNode().SetData(Constant::ProcedureRunnigData::GameIsLoaded, true);

  GameEntry::SpectatorMgr().StartSpectator();
  Offers::OfferStarterPack();
  SignCalendar::OfferOnceADay();
  GameEntry::CustomerMgr().BodybuildingStarBorn();

  GameEntry::PlusMgr().ResetMarkers();
  GameEntry::AdMgr().InitInterTime();
  ClampSportLevels();
}

void ProcedureGame::OnUpdate(float elapseSeconds, float) {
  GameEntry::SettingMgr().Common.GameSeconds += elapseSeconds;
  GameEntry::CustomerMgr().UpdateBronLogic();
  GameEntry::BusyMgr().UpdateState();
  // Frames of 0.4 s give 0.4, 0.8 and 1.2, so the third one ticks. The count then restarts at 0
  // and the extra 0.2 is dropped, which makes ticks come a little more than a second apart.
  _time += elapseSeconds;
  if (_time <= kTickSeconds) return;
  _time = 0;
  Tick();
}

void ProcedureGame::Tick() {
  GameEntry::SportTeamMatchMgr().RefreshSchedule();
  AskForRatingWhenDue();
  // Days count from the first day of play, so one who unlocks the activity late can still finish its logins.
  GameEntry::SettingMgr().SevenActivity.CountLogin();
  // Reads the request and clears it in one step, so one request brings one Santa Claus and not one
  // per tick.
  if (std::exchange(GameEntry::CustomerMgr().NeedShowSantaClaus, false))
    GameEntry::CustomerMgr().SantaClausBorn();
}

// Without a store page the prompt could only be dismissed, so it waits, unraised, for an edition that has
// one.
void ProcedureGame::AskForRatingWhenDue() {
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  // The saved flag comes first: once the prompt has been raised, it is not raised again.
  if (settings.Common.IsSHowFiveStar || !settings.SportGroup.IsOpened(SportEnum::Baseball)) return;
  if (!Links::Has(kStoreLink)) return;
  // Set once, on the first tick that gets this far. If that is at 100 s, the prompt comes on the
  // first tick after 400 s. The time is not saved, so a new run waits anew.
  if (!fiveStarTime) fiveStarTime = Time::Now();
  if (Time::Now() - *fiveStarTime <= kRatingWaitSeconds) return;
  // Marked when the form is pushed, whatever the player then does with it.
  settings.Common.IsSHowFiveStar = true;
  GameEntry::PopFormMgr().PushForm(UIFormId::FiveStar);
}

}  // namespace fh
