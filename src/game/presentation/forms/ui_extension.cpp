/*
 * Looks up a form's row and passes its asset path, group and flags to the UI component. The asset
 * path also serves to refuse a second copy of a form and to find an open one.
 */
#include "game/presentation/forms/ui_extension.h"

#include "engine/core/log.h"
#include "framework/data_tables/data_table_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh {
namespace {

const DRUIForm* RowOf(UIFormId id) {
  const DRUIForm* row = GameEntry::DataTable().GetDataTable<DRUIForm>().GetDataRow(static_cast<int>(id));
  // Reported here, so callers only have to turn null into their own empty answer.
  if (row == nullptr) Log::Error("UIForm {} is not exist!", static_cast<int>(id));
  return row;
}

}  // namespace

std::optional<int> UIExtension::OpenUIForm(UIFormId uiFormId, UserData userData) {
  const DRUIForm* row = RowOf(uiFormId);
  if (row == nullptr) return std::nullopt;
  UIComponent& forms = GameEntry::UI();
  std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
  // Loading counts too, or two quick requests would both pass before the first form is there. The
  // path is moved away below, so this check has to come first.
  if (!row->AllowMultiInstance && (forms.IsLoadingUIForm(asset) || forms.HasUIForm(asset)))
    return std::nullopt;
  return forms.OpenUIForm(std::move(asset), row->UIGroupName, row->PauseCoveredUIForm, row->UseBackKey,
                          std::move(userData));
}

void UIExtension::TryHideUIForm(std::optional<int> serialId) {
  if (serialId && GameEntry::UI().HasUIForm(*serialId)) GameEntry::UI().CloseUIForm(*serialId);
}

Ref<UIForm> UIExtension::FindUIForm(UIFormId uiFormId) {
  const DRUIForm* row = RowOf(uiFormId);
  return row == nullptr ? nullptr : GameEntry::UI().GetUIForm(AssetUtility::GetUIFormAsset(row->AssetName));
}

}  // namespace fh
