/*
 * Shows the membership's perks from the content table and lets the player collect the day's
 * diamonds. Refresh redraws the texts and the button from the current state, both on opening and
 * after each tap, so the form shows what is recorded and not what the tap returned.
 */
#include "game/mainscreen/offers/subscription_form.h"

#include "engine/host/links.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/offers/offers.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {

void SubscriptionForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(tipDes);
  FIELD(subDes);
  FIELD(buyDes0);
  FIELD(btnBuy);
  FIELD(waitingColor);
  FIELD(claimedColor);
  HANDLER(BtnBuy);
  HANDLER(BtnPrivacy);
  HANDLER(BtnClose);
}

void SubscriptionForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  Refresh();
}

void SubscriptionForm::BtnBuy() {
  PlaySound(SoundId::Click);
  // The result can be ignored because Refresh asks again whether diamonds are waiting. They fly
  // from the button.
  Offers::GrantMembershipDiamonds(btnBuy->GetObject().Position());
  Refresh();
}

void SubscriptionForm::BtnPrivacy() {
  PlaySound(SoundId::Click);
  Links::Open("privacy");
}

void SubscriptionForm::Refresh() {
  const auto& texts = GameEntry::LocalizationMgr();
  const DRContent& perks = GameEntry::DataTableMgr().DrContent();
  const std::string price = texts.GetString("Free");
  tipDes->SetText(
      texts.GetString("Membership1", perks.VipFitness, perks.Vipprotime, perks.Vipspeed, perks.Vipgem));
  // The order of the values has to fit the places in the localized text. This one begins with the
  // price twice, where Membership1 begins with VipFitness.
  subDes->SetText(
      texts.GetString("Membership4", price, price, perks.Vipprotime, perks.Vipspeed, perks.Vipgem));

  const bool is_waiting = Offers::AreMembershipDiamondsWaiting();
  btnBuy->SetInteractable(is_waiting);
  // The Image has to sit on the button's own object. Once the diamonds are taken the button is
  // disabled, in claimedColor and with the text of Membership9.
  btnBuy->GetObject().Require<Image>().SetColor(is_waiting ? waitingColor : claimedColor);
  buyDes0->SetText(texts.GetString(is_waiting ? "Membership7" : "Membership9"));
}

}  // namespace fh
