/*
 * Prepares what the other procedures rely on. OnEnter names the scene to load later and starts the
 * resources; when those are ready, OnResourcesReady loads the saved game and moves on to
 * ProcedurePreload.
 */
#include "game/foundation/procedures/procedure_launch.h"

#include "engine/host/application.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/resources/resource_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/procedures/procedure_change_scene.h"
#include "game/foundation/procedures/procedure_preload.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/utilities/gm.h"

namespace fh {

void ProcedureLaunch::OnEnter() {
  // Read by ProcedureChangeScene, which both loads this scene and compares its name.
  GameEntry::DataNode().SetData(Constant::ProcedureRunnigData::NextSceneName, kVenueScene);
  GameEntry::DataNode().SetData(Constant::ProcedureRunnigData::GameIsLoaded, false);
  GameMainStopwatch::Start();
  // The callback holds a Ref to this procedure, through which it continues.
  GameEntry::Resource().InitResources([self = Ref(this)] { self->OnResourcesReady(); });
}

void ProcedureLaunch::OnResourcesReady() {
  // Loading comes first, so that the online day is updated on the saved values.
  GameEntry::SettingMgr().Load();
  GameEntry::SettingMgr().UpdateOnlineDay();
  if (Application::IsDeveloper()) Object::Create("GM").Add<GM>();
  GameMainStopwatch::Stop("资源初始化");
  ChangeState<ProcedurePreload>();
}

}  // namespace fh
