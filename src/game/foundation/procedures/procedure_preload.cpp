/*
 * Asks for every data table at once and waits for the events that answer. Each success takes its
 * name out of the awaited set, and the one that empties it calls Finish. Finish checks the tables,
 * sets the language, checks the saved game against the tables and then goes on to the scene or
 * shows the restart dialog.
 */
#include "game/foundation/procedures/procedure_preload.h"

#include "engine/core/log.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/procedures/procedure_change_scene.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/restart_dialog.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/table_checks.h"

namespace fh {

void ProcedurePreload::OnEnter() {
  GameEntry::Event().Subscribe(this, &ProcedurePreload::OnLoadDataTableSuccess);
  GameEntry::Event().Subscribe(this, &ProcedurePreload::OnLoadDataTableFailure);
  Loading::Show(LoadingStep::kTables);
  GameMainStopwatch::Start();
  for (const auto& names :
       {DataTableExtension::DataTableNames(), DataTableExtension::SportDataTableNames()}) {
    for (const std::string& name : names) {
      // The set holds the names still to come, so the order in which the tables arrive does not
      // matter.
      awaited_tables_.insert(name);
      DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, this);
    }
  }
}

void ProcedurePreload::OnLeave() { GameEntry::Event().UnsubscribeAll(this); }

void ProcedurePreload::OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args) {
  // Other loads raise the same events; only those started with this procedure as user data count.
  if (args.UserData != this) return;
  Log::Info("Load data table '{}' OK.", args.DataTableName);
  awaited_tables_.erase(args.DataTableName);
  if (awaited_tables_.empty()) Finish();
}

// Only logs. The name stays in the awaited set, which therefore never empties, and Finish is not
// reached.
void ProcedurePreload::OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args) {
  if (args.UserData != this) return;
  Log::Error("Can not load data table '{}' from '{}' with error message '{}'.", args.DataTableName,
             args.DataTableAssetName, args.ErrorMessage);
}

void ProcedurePreload::Finish() {
  // CheckTables comes before anything that relies on the tables' contents; when it returns false,
  // no state change follows.
  if (!CheckTables()) return;
  GameEntry::LocalizationMgr().SetLanguage(LocalizationComponent::SystemLanguage());
  // Possible only now, because the saved game was loaded in ProcedureLaunch, before there were
  // tables.
  GameEntry::SettingMgr().CheckAgainstTables();
  GameMainStopwatch::Stop("表格加载");
  // Only now can a load error be told: the dialog needs the tables and the language.
  if (GameEntry::SettingMgr().HasLoadError()) {
    ShowRestartDialog();
  } else {
    ChangeState<ProcedureChangeScene>();
  }
}

}  // namespace fh
