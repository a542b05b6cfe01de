/*
 * Keeps a queue of forms and opens the front one when the screen is free. PushForm, the repeating
 * timer and the closing of the queue's own form all lead to CheckPopForms, which opens one form at
 * most and notes its serial id in popingFormId. Nothing opens before StartCheckPopForms has run,
 * since the presence of its timer is part of the test.
 */
#include "game/mainscreen/popups/pop_form_mgr_component.h"

#include <utility>

#include "framework/data_nodes/data_node_component.h"
#include "framework/events/event_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/offline/offline_mgr_component.h"

namespace fh {
namespace {

constexpr char kCheckTimer[] = "CheckPopForms";
constexpr double kCheckSeconds = 1;
constexpr double kHoldSeconds = 2;

}  // namespace

void PopFormMgrComponent::OnStart() {
  GameEntry::Event().Subscribe<CloseUIFormCompleteEventArgs>(
      this, [this](const auto& closed) { OnCloseUIForm(closed.SerialId); });
}

void PopFormMgrComponent::PushForm(UIFormId form_id, UserData user_data) {
  _popFormDatas.push_back({form_id, std::move(user_data)});
  CheckPopForms();
}

void PopFormMgrComponent::RemovePopForm(UIFormId form_id) {
  std::erase_if(_popFormDatas, [form_id](const PopFormData& data) { return data.FormId == form_id; });
}

void PopFormMgrComponent::StartCheckPopForms() {
  RepeatTimer(kCheckTimer, kCheckSeconds, kCheckSeconds, [this] { CheckPopForms(); });
}

// Only opening stops; PushForm still adds to the queue. The end of the hold runs no check itself,
// so a waiting form opens at the next one.
void PopFormMgrComponent::DelayCanShow() {
  CanShow = false;
  RestartTimer("DelayCanShow2", kHoldSeconds, [this] { CanShow = true; });
}

bool PopFormMgrComponent::HasOpened(const UIForm& form) const { return popingFormId == form.SerialId(); }

// The id is cleared before the form is hidden, so OnCloseUIForm finds no match for it and does not
// go straight on to the next form.
void PopFormMgrComponent::GiveWay() { TryHideUIForm(std::exchange(popingFormId, std::nullopt)); }

void PopFormMgrComponent::CheckPopForms() {
  if (_popFormDatas.empty() && !needOfflineForm) return;
  // Until play begins, start-up may still put the offline profit over whatever opened now.
  if (!HasTimer(kCheckTimer) || !CanShow || !IsScreenFree()) return;

  if (_popFormDatas.empty()) {
    // needOfflineForm stays set, so each check on a free screen with an empty queue asks again.
    GameEntry::OfflineMgr().ShowProfit();
    return;
  }
  PopFormData next = std::move(_popFormDatas.front());
  _popFormDatas.pop_front();
  popingFormId = OpenUIForm(next.FormId, std::move(next.userData));
}

bool PopFormMgrComponent::IsScreenFree() const {
  const auto& ui = GameEntry::UI();
  if (GameEntry::GuideMgr().IsGuiding || !HUDForm::IsShown() || ui.IsAnyUIFormLoading()) return false;
  // Asked of the manager, so that a form that failed to load, and so never closes, does not hold the queue.
  if (popingFormId && ui.HasUIForm(*popingFormId)) return false;
  if (GameEntry::DataNode().GetBool(Constant::DataNode::IsSwitchingSportVenue)) return false;
  return !ui.GetUIGroup("Pop")->CurrentUIForm() &&
         ui.GetUIGroup("Gaming")->CurrentUIForm() == &HUDForm::Instance()->GetUIForm();
}

void PopFormMgrComponent::OnCloseUIForm(int serial_id) {
  // An empty popingFormId is unequal to any id, so the closing of other forms ends here.
  if (popingFormId != serial_id) return;
  popingFormId.reset();
  CheckPopForms();
}

}  // namespace fh
