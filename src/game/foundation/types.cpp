/*
 * Registers the foundation's components with ComponentTypes, in three groups: the procedures, the
 * managers, and the components that are neither. A new foundation component that a template is to
 * name has to be added to one of these lists, with its header included above. This has to run
 * before such a template is loaded.
 */
#include "game/foundation/types.h"

#include "game/foundation/loading/loading.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/procedures/procedure_before_game.h"
#include "game/foundation/procedures/procedure_change_scene.h"
#include "game/foundation/procedures/procedure_game.h"
#include "game/foundation/procedures/procedure_launch.h"
#include "game/foundation/procedures/procedure_preload.h"
#include "game/foundation/registry/global_mgr_component.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/audio_listener_instance.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/disable_enable_trigger.h"

namespace fh {

void AddFoundationTypes() {
  ComponentTypes::Add<ProcedureLaunch, ProcedurePreload, ProcedureChangeScene, ProcedureBeforeGame,
                      ProcedureGame>();
  ComponentTypes::Add<DataTableMgrComponent, GlobalMgrComponent, LocalizationMgrComponent,
                      SettingMgrComponent>();
  // DisableEnableTrigger has to be among these because its handlers are listed in a template.
  ComponentTypes::Add<AudioListenerInstance, DisableEnableTrigger, Loading, PlayerData>();
}

}  // namespace fh
