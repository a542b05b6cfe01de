/*
 * Polls the back key and lets at most one form answer a press. The listed base forms are looked
 * past, and the first other form decides alone; the quit form opens only when the loop finds none.
 */
#include "game/presentation/forms/back_key_listener.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/forms/ugui_form.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

constexpr std::string_view BlockFormNames[] = {"HUDPanel", "AlwaysPanel", "AlwaysBgPanel"};

RunState<bool> is_enable;

bool IsBaseForm(const UIForm& form) {
  return std::ranges::count(BlockFormNames, AssetUtility::GetAssetName(form.UIFormAssetName())) > 0;
}

}  // namespace

bool BackKeyListener::IsEnable() { return *is_enable; }

void BackKeyListener::SetIsEnable(bool enable) { *is_enable = enable; }

void BackKeyListener::Update() {
  if (!IsEnable() || !Input::WasPressed(Key::Back)) return;
  if (GameEntry::GuideMgr().IsGuiding || GameEntry::UI().IsAnyUIFormLoading()) return;
  for (const Ref<UIForm>& form : GameEntry::UI().GetAllLoadedUIForms()) {
    if (IsBaseForm(*form)) continue;
    // A form that refuses the key still uses it up, so nothing beneath it closes and no quit form
    // opens.
    if (!form->UseBackKey()) return;
    // A form that is still appearing or already hiding swallows the press too.
    if (auto& logic = form->GetObject().Require<UGuiForm>(); logic.IsFormShow()) logic.CloseForm(true);
    return;
  }
  OpenUIForm(UIFormId::QuitForm);
}

}  // namespace fh
