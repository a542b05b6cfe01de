// The fixture for tests of the form base and the widgets: the services that they use, and no game.
#pragma once

#include "app/component_types.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/tables_test.h"
#include "support/pointer_test.h"

namespace fh {

class FormBaseTest : public PointerTest<TablesTest> {
 protected:
  FormBaseTest() {
    AddComponentTypes();
    services.Add<LocalizationMgrComponent>();
    services.Add<SettingMgrComponent>().Common.IsOpenAudio = false;
  }
};

}  // namespace fh
