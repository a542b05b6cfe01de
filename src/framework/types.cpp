/*
 * Enters the concrete service classes into ComponentTypes, which is why the headers of all of them
 * are included here. FrameworkComponent itself is not entered, being only their base.
 */
#include "framework/types.h"

#include "framework/data_nodes/data_node_component.h"
#include "framework/data_tables/data_table_component.h"
#include "framework/entities/entity_component.h"
#include "framework/events/event_component.h"
#include "framework/forms/ui_component.h"
#include "framework/localization/localization_component.h"
#include "framework/procedures/procedure_component.h"
#include "framework/resources/resource_component.h"
#include "framework/scenes/scene_component.h"
#include "framework/settings/setting_component.h"
#include "framework/sounds/sound_component.h"
#include "framework/unused_services.h"

namespace fh {

// A new service needs its header above and its class in one of these lists before a template can
// name it.
void AddFrameworkTypes() {
  ComponentTypes::Add<BaseComponent, DataNodeComponent, DataTableComponent, EntityComponent, EventComponent,
                      LocalizationComponent, ProcedureComponent, ResourceComponent, SceneComponent,
                      SettingComponent, SoundComponent, UIComponent>();
  // These classes have no members of their own, but they inherit OnCreate(), so once created each
  // can be looked up like any other service.
  ComponentTypes::Add<ConfigComponent, DebuggerComponent, DownloadComponent, FsmComponent, NetworkComponent,
                      ObjectPoolComponent, WebRequestComponent>();
}

}  // namespace fh
