/*
 * Draws an offer when the form opens, shows it, and pays that same amount when the reward is
 * granted. Closing also tells the investor manager to send him off and time the next visit.
 */
#include "game/venue/investor/investor_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/venue/investor/investor_mgr_component.h"

namespace fh {

void InvestorForm::Describe(Fields& fields) {
  DescribeOffer(fields);
  FIELD(m_ProfitText);
}

void InvestorForm::OnOpen(const UserData& userData) {
  VideoOfferForm::OnOpen(userData);
  // Analytics knows this placement by two other spellings.
  AdsMgr::Instance()->TAEventPropertie("gt_ad_enterscene", {{"ad_position_type", "investor"}});
  AdsMgr::Instance()->TAEventPropertie("gt_ad_funnel", {{"ad_pos_open", "invertor"}});
  NameReward(GameEntry::LocalizationMgr().GetString("Investor"));
  // Drawn once per opening and kept, because another roll could give a different amount from the
  // one on show.
  m_Profit = InvestorMgrComponent::RollOffer();
  m_ProfitText->SetText(ToUString(m_Profit));
}

void InvestorForm::CloseForm(bool showAudio) {
  // A refused close must stop here as well, or the investor would walk off while his form is still
  // open.
  if (!Available()) return;
  UGuiForm::CloseForm(showAudio);
  GameEntry::InvestorMgr().InvestorGoOut();
}

void InvestorForm::Grant() {
  CloseForm(false);
  InvestorMgrComponent::TakeOffer(m_Profit, ButtonPosition());
}

}  // namespace fh
