/*
 * Fills two offer pop-ups when they open, rewrites their countdown on every update and hands over
 * the goods at a press of the button. OnOpen puts figures into localized texts. UpdateTime, called
 * from OnOpen and from each OnUpdate, takes the time left from IDatePrefs anew, so neither form
 * keeps a clock of its own. Ownership and payment belong to Offers, which both forms ask on
 * opening whether the player has the goods already.
 */
#include "game/mainscreen/offers/timed_offer_forms.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/i_date_prefs.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/camera/modal_count.h"
#include "game/presentation/widgets/buttons.h"

namespace fh {
namespace {

const LocalizationMgrComponent& Texts() { return GameEntry::LocalizationMgr(); }

// The cast drops the fraction, so 59.9 seconds left are shown as 59.
std::string Countdown(std::string_view key, double seconds) {
  return Texts().GetString(key, ITime::TimeSecondToString(static_cast<int>(seconds)));
}

}  // namespace

void ChuangYeForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_reward1);
  FIELD(diamondNum);
  FIELD(cashText);
  FIELD(timeLast);
  HANDLER(BtnWatch);
  HANDLER(BtnClose);
}

void ChuangYeForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Counted before the early close below, because OnClose takes one off without asking how far the
  // opening got.
  CountModalForm(1);
  // The pop-up queue may hold this form twice.
  if (Offers::HasStarterPack()) return CloseForm(false);
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  m_reward1->SetText(
      Texts().GetString("NewComingInfo4", fmt::format("{:g}%", content.NewComingGateUp * 100)));
  diamondNum->SetText(Texts().GetString("NewComingInfo5", content.NewComingDim));
  cashText->SetText(Texts().GetString("NewComingInfo6", ToUString(content.NewComingCash)));
  // Reached only without the pack, so a second copy from the queue leaves the countdown alone.
  IDatePrefs::chuangyeTime.ResumeOrStart();
  UpdateTime();
}

void ChuangYeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  UpdateTime();
}

void ChuangYeForm::OnClose() {
  CountModalForm(-1);
  UGuiForm::OnClose();
}

void ChuangYeForm::BtnWatch() {
  PlaySound(SoundId::Click);
  Offers::GrantStarterPack(diamondNum->GetObject().Position());
  CloseForm(false);
}

void ChuangYeForm::UpdateTime() {
  const double left = IDatePrefs::chuangyeTime.SecondsLeftOf(maxTime);
  // Tested before the fraction is dropped: with 0.5 seconds left the label still counts, at 0.
  timeLast->SetText(left > 0 ? Countdown("NewComingInfo2", left) : Texts().GetString("NewComingInfo7"));
}

void OnePlusForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_PurchaseBtn);
  FIELD(time);
  FIELD(des);
  FIELD(objAds);
  HANDLER(BtnBuy);
  HANDLER(BtnClose);
}

void OnePlusForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  bundle_ = Offers::BundleOnOffer();
  des->SetText(Texts().GetString("Recommend4", Offers::DiamondsOf(bundle_)));
  objAds->SetActive(bundle_ == Offers::Bundle::Larger);
  m_PurchaseBtn->SetInteractable(!Offers::HasBundle());
  UpdateTime();
}

void OnePlusForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  UpdateTime();
}

void OnePlusForm::BtnBuy() {
  PlaySound(SoundId::Click);
  Offers::GrantBundle(bundle_);
  // OnOpen asks HasBundle once and the form stays open, so the button has to be locked here
  // against a second grant.
  m_PurchaseBtn->SetInteractable(false);
}

void OnePlusForm::UpdateTime() {
  const int seconds = GameEntry::DataTableMgr().DrContent().Recommend;
  time->SetText(Countdown("Recommend3", IDatePrefs::onePlusTime.SecondsLeftOf(seconds)));
}

}  // namespace fh
