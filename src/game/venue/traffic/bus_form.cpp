/*
 * The number of customers is rolled once, at opening. The text, the bus and the banner all use
 * that number, so the player gets what was promised.
 */
#include "game/venue/traffic/bus_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/venue/traffic/car_mgr_component.h"

namespace fh {

void BusForm::Describe(Fields& fields) {
  DescribeOffer(fields);
  FIELD(m_Text);
}

void BusForm::OnOpen(const UserData& userData) {
  VideoOfferForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(Placement());
  m_CustomerNum = CarMgrComponent::RollBusCustomerNum();
  m_Text->SetText(GameEntry::LocalizationMgr().GetString("BusDescription", m_CustomerNum));
  NameReward(GameEntry::LocalizationMgr().GetString("Bus"));
}

void BusForm::CloseForm(bool showAudio) {
  UGuiForm::CloseForm(showAudio);
  // Grant closes the form through here as well, so accepting and declining both start the wait for
  // the next offer.
  GameEntry::CarMgr().StartUpdateBusBtn();
}

void BusForm::Grant() {
  // When the offer is not available the form stays open, no bus comes and the timer is left alone.
  if (!Available()) return;
  CloseForm(false);
  GameEntry::CarMgr().CreateBus(m_CustomerNum);
  OpenUIForm(UIFormId::TiaoFu,
             TiaoFuFormData::Create(GameEntry::LocalizationMgr().GetString("Banner1", m_CustomerNum)));
  CameraActionMgr::Instance()->DoBusFocus();
}

}  // namespace fh
