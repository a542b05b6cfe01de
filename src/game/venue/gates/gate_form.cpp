/*
 * Shows the gate manager's current figures in the gate form and moves the camera back when the
 * form closes. UpdateShow reads everything afresh on each call, so the form holds no figures that
 * could go stale. It runs on every opening and can be called again after a purchase.
 */
#include "game/venue/gates/gate_form.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/camera/camera_focus_info.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/venue/gates/gate_button_item.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {

void GateForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_TicketText);
  FIELD(m_CustomerText);
  FIELD(m_Scroll);
  FIELD(m_CloseBtn);
}

void GateForm::OnInit() {
  UGuiForm::OnInit();
  m_CloseBtn->AddClickListener(this, [this] { CloseForm(true); });
}

void GateForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  UpdateShow();
}

void GateForm::OnClose() {
  CameraActionMgr::Instance()->SetOffset(CameraFocusInfo::GateCloseFocusOffset);
  CameraActionMgr::Instance()->CorrectDistance();
  UGuiForm::OnClose();
}

void GateForm::CloseForm(bool) {
  // The argument is ignored: a close that goes through hands true to the base.
  if (!CameraActionMgr::Instance()->IsMove()) UGuiForm::CloseForm(true);
}

void GateForm::UpdateShow() {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  m_TicketText->SetText(ToUString(gates.GetTicketPrice()));
  m_CustomerText->SetText(PerMinuteText(gates.GetMinAllVolume()));

  // With 2 gates open and gate 3 next this is max(2, 3) = 3 rows. When none is left to unlock the
  // next id is 0, and the opened count decides.
  const int rows = std::max(gates.GetOpenedNum(), gates.GetNextUnlockGateID());
  for (int gate_id = 1; GateButtonItem * row : ShowRows<GateButtonItem>(*m_Scroll, rows))
    row->Show(gate_id++);
}

}  // namespace fh
