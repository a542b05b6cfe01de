/*
 * Reads the state of the running game from its components and settings, and opens forms in it.
 * Queries that look a component up with Find fall back to false, zero or an empty list when it is
 * absent, so they can be asked while a scene is still starting; those that go through GameEntry
 * have no such fallback. FrontForm relies on the loaded forms being listed topmost first. OpenForm
 * finds the form's row and makes its start data before it asks for the form.
 */
#include "playtest/game_access.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/text/localization.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/data_tables/data_table_component.h"
#include "framework/entities/entity_component.h"
#include "framework/forms/ui_component.h"
#include "framework/resources/resource_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "playtest/playtest_error.h"

namespace fh {

bool IsPlaying() {
  const Ref<DataNodeComponent> nodes = FrameworkComponent::Find<DataNodeComponent>();
  return nodes && nodes->GetBool(Constant::ProcedureRunnigData::GameIsLoaded);
}

std::vector<std::string> OpenFormNames() {
  std::vector<std::string> names;
  if (const Ref<UIComponent> forms = FrameworkComponent::Find<UIComponent>()) {
    for (const Ref<UIForm>& form : forms->GetAllLoadedUIForms()) names.push_back(form->GetObject().Name());
  }
  return names;
}

bool IsFormOpen(std::string_view name) { return std::ranges::count(OpenFormNames(), name) > 0; }

// The first form outside the two groups that may lie over the others without being in the player's
// way. Null when only such forms, or none, are loaded.
Ref<UIForm> FrontForm() {
  for (const Ref<UIForm>& form : GameEntry::UI().GetAllLoadedUIForms()) {
    const std::string& group = form->Group().Name();
    if (group != "TopBar" && group != "Banner") return form;
  }
  return nullptr;
}

bool IsMainScreenInFront() {
  const Ref<UIForm> form = FrontForm();
  return form && form->GetObject().Name() == "HUDPanel";
}

std::pair<int, int> TutorialCursor() {
  const GuideSetting& guide = GameEntry::SettingMgr().Guide;
  return {guide.GuideId, guide.GuideStepIndex};
}

int ShownEntityCount() {
  const Ref<EntityComponent> entities = FrameworkComponent::Find<EntityComponent>();
  return entities ? entities->EntityCount() : 0;
}

bool IsPreparingTemplates() {
  const Ref<ResourceComponent> resources = FrameworkComponent::Find<ResourceComponent>();
  return resources && resources->IsPreparing();
}

int ShownPeopleCount() {
  const Ref<EntityComponent> entities = FrameworkComponent::Find<EntityComponent>();
  if (!entities) return 0;
  // A person is told by the Customer component on the entity's object; other entities count only
  // in ShownEntityCount.
  const auto is_person = [](Ref<Entity> entity) { return entity->GetObject().Get<Customer>() != nullptr; };
  return static_cast<int>(std::ranges::count_if(entities->GetAllLoadedEntities(), is_person));
}

Value SavedState() { return GameEntry::SettingMgr().Snapshot(); }

double MinuteProfit() { return GameEntry::SportsMgr().GetAllMinuteProfit(); }

namespace {

// The start data of the dialogs that show texts given to them.
UserData DialogData(UIFormId id, const std::vector<std::string>& keys) {
  std::vector<std::string> texts;
  for (const std::string& key : keys) {
    if (key == "-") {
      texts.emplace_back();
      continue;
    }
    // An unknown key stops the whole call before any form is opened, since the data is made first.
    if (!Localization::HasKey(key)) throw PlaytestError("there is no text {}", key);
    texts.push_back(Localization::Translate(key));
  }
  // The cases below read up to texts[3], so one key gives its text and three empty ones. Texts
  // beyond the fourth are kept but not read.
  texts.resize(std::max<std::size_t>(texts.size(), 4));
  switch (id) {
    case UIFormId::Sure:
    case UIFormId::SystemSure: return SureFormData::Create(texts[0], texts[1], texts[2], texts[3], {});
    case UIFormId::Tip: return TipFormData::Create(texts[0]);
    case UIFormId::TiaoFu: return TiaoFuFormData::Create(texts[0]);
    case UIFormId::Talk: return TalkFormData::Create(texts[0]);
    default: throw PlaytestError("this form shows no texts that are given to it");
  }
}

}  // namespace

void OpenForm(std::string_view id_or_name, const std::vector<std::string>& keys) {
  if (!IsPlaying()) throw PlaytestError("play has not begun");
  for (const DRUIForm& row : GameEntry::DataTable().GetDataTable<DRUIForm>()) {
    // A name parses to no number, which equals no Id, so it can match by AssetName alone; "104"
    // matches the row whose Id is 104. The first row that fits is taken.
    if (row.AssetName != id_or_name && row.Id != ParseNumber<int>(id_or_name)) continue;
    const auto id = static_cast<UIFormId>(row.Id);
    // Without keys no start data is made, so the check for dialogs that show given texts is not
    // reached and any form can be asked for.
    if (!OpenUIForm(id, keys.empty() ? UserData{} : DialogData(id, keys)))
      throw PlaytestError("{} is open already", row.AssetName);
    return;
  }
  throw PlaytestError("there is no form {}", id_or_name);
}

}  // namespace fh
