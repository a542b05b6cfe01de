/*
 * Runs the last stage before play as a coroutine spread over frames. Run rebuilds the venue, lets
 * LastUpdate set up the goals and open the base forms, and then waits for the forms. Work that
 * reports its end through a callback is turned by Step into something that can be awaited, so that
 * the order of the steps is the order of the lines.
 */
#include "game/foundation/procedures/procedure_before_game.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/procedures/procedure_game.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/goals/tasks/task_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/floating_numbers/hud_manager.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/art/venue_art.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

// Starts a step that calls back when it is done, and waits for that.
Routine Step(std::function<void(Action done)> start) {
  // The flag is shared because the callback keeps a copy of the pointer and so can still be called
  // after this routine is gone. If the step calls back before it returns, the loop ends without
  // waiting a frame.
  const auto is_done = std::make_shared<bool>(false);
  start([is_done] { *is_done = true; });
  while (!*is_done) co_await NextFrame();
}

void CountDays() {
  GameEntry::SettingMgr().Sign.CountLogin();
  GameEntry::SettingMgr().SevenActivity.MarkFirstDay();
}

// These flags live in the shared data nodes, so they are put back to false before play starts.
void ResetDataNodes() {
  DataNodeComponent& nodes = GameEntry::DataNode();
  nodes.SetData(Constant::DataNode::IsSwitchingSportVenue, false);
  nodes.SetData(Constant::Game::SevenActivityTip, false);
  nodes.SetData(Constant::DataNode::TrueSwitchingSportVenueForGuide, false);
}

void LastUpdate() {
  CountDays();
  // The goals: main tasks, achievements, tutorial.
  MainTaskMgr::Instance();
  GameEntry::TaskMgr().Init();
  GameEntry::GuideMgr().RegisterFunc();

  GameEntry::SportsMgr().AllocSingleSportsHUDMesh();
  GameEntry::GateMgr().AllocHUDMesh();
  Loading::Show(LoadingStep::kDone);
  // This only starts the opening; Run waits afterwards until no form is loading.
  for (const UIFormId form : {UIFormId::AlwaysBg, UIFormId::AlwaysPanel, UIFormId::HUDPanel})
    OpenUIForm(form);
  CameraActionMgr::Instance()->ResetCameraArea();

  ResetDataNodes();
  Log::Info("ProcedureBeforeGame.LastUpdate over!");
}

Routine WaitForForms() {
  while (GameEntry::UI().IsAnyUIFormLoading()) co_await NextFrame();
}

}  // namespace

// Each co_await holds back what follows it: the forms open on a rebuilt venue, and ProcedureGame
// starts only after the last wait.
Routine ProcedureBeforeGame::Run() {
  GameMainStopwatch::Start();
  HUDManager::Instance()->SetCameras(CameraActionMgr::Instance()->GetCameras());
  Loading::Show(LoadingStep::kVenue);
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  settings.SevenActivity.OpenIfReached(settings.Arrow.m_Lv);
  GameEntry::DataNode().SetData(Constant::Game::GrowGiftTip, false);

  co_await RebuildVenue();
  LastUpdate();
  co_await WaitForForms();
  // Asked for only when the base forms have loaded. The wait after it covers a form that this call
  // may open.
  GameEntry::OfflineMgr().ShowProfit();
  co_await WaitForForms();

  GameMainStopwatch::Stop("BeforeGame加载");
  ChangeState<ProcedureGame>();
}

Routine ProcedureBeforeGame::RebuildVenue() {
  // One part starts only when the one before it has called done, so the order of Parts() is the
  // order of building.
  for (const VenueArt::Part part : VenueArt::Parts()) co_await Step(part);
  // Navigation comes after all the parts, so that it is rebuilt with the venue's art in place.
  co_await Step([this](Action done) { Navigation::Rebuild(this, done); });
}

}  // namespace fh
