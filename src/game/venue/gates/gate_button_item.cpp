/*
 * Fills one row of the gate form, either as an upgrade or as an installation. Show chooses between
 * the two by the gate's level and keeps the choice in isUpgrade, which the button and its click
 * then follow. Update keeps the button and the waiting count fresh between calls of Show. A
 * successful click asks the form to update itself.
 */
#include "game/venue/gates/gate_button_item.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/sounds/sound_id.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/widgets/buttons.h"
#include "game/venue/gates/gate_form.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

constexpr float kWaitingRefreshSeconds = 1;

}  // namespace

// Gives 12.34 as 12.3, set into the localized phrase.
std::string PerMinuteText(float customers) {
  return GameEntry::LocalizationMgr().GetString("PreMinute", fmt::format("{:.1f}", customers));
}

void GateButtonItem::Describe(Fields& fields) {
  FIELD(m_BtnText);
  FIELD(m_BtnTypeText);
  FIELD(m_IndexText);
  FIELD(m_LvText);
  FIELD(m_VolumeText);
  FIELD(m_Introduce);
  FIELD(m_UnlockInstallText);
  FIELD(m_WaitBlock);
  FIELD(m_WaiteNumText);
  FIELD(m_WaitImg);
  FIELD(m_BusySprite);
  FIELD(m_RelaxSprite);
}

void GateButtonItem::OnCreate() {
  m_GateForm = GetObject().GetInParent<GateForm>();
  m_BtnText->AddClickListener(this, [this] { OnClickBtn(); });
}

void GateButtonItem::Show(int gateId) {
  GateID = gateId;
  // Fixed until the next Show, so a row whose gate has just been installed needs Show again before
  // it offers upgrades.
  isUpgrade = GameEntry::GateMgr().GetLv(GateID) > 0;
  m_IndexText->SetText(std::to_string(GateID));
  m_BtnTypeText->SetKey(isUpgrade ? "Upgrade" : "Install");
  m_Introduce->SetKey(isUpgrade ? "GateUpgradeIntroduce" : "GateInstallIntroduce");
  m_WaitBlock->SetActive(isUpgrade);
  // The hint about sports appears only for a gate that is not installed and still lacks them.
  m_UnlockInstallText->GetObject().SetActive(!isUpgrade && !GameEntry::GateMgr().HasSportsFor(GateID));
  if (isUpgrade) {
    UpdateUpgradeShow();
  } else {
    UpdateInstallShow();
  }
  UpdateButton();
}

void GateButtonItem::UpdateUpgradeShow() {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  const double price = gates.GetUpgradePrice(GateID);
  // A price of 0 or less means there is no upgrade to buy, so the button is switched off.
  m_BtnText->SetInteractable(price > 0);
  m_BtnText->SetText(ToUString(price));
  m_LvText->SetText(std::to_string(gates.GetLv(GateID)));
  m_VolumeText->SetText(PerMinuteText(gates.GetMinVolume(GateID)));
  UpdateWaiting();
}

void GateButtonItem::UpdateInstallShow() {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  // Needed because the same row may have been switched off earlier as an upgrade without a price.
  m_BtnText->SetInteractable(true);
  m_BtnText->SetText(ToUString(gates.GetUnlockPrice(GateID)));
  // The level the gate would have once installed, not its present level, which is 0.
  m_LvText->SetText("1");
  m_VolumeText->SetText(PerMinuteText(gates.GetNewGateVolume()));
  m_UnlockInstallText->SetText(
      GameEntry::LocalizationMgr().GetString("GateNeedsSports", gates.GetUnlockSportNum(GateID)));
}

void GateButtonItem::UpdateWaiting() {
  // Restarts the interval, so a refresh made by Show also puts off the next timed one.
  time = 0;
  const int waiting = GameEntry::GateMgr().GetGateWaitNum(GateID);
  m_WaiteNumText->SetText(std::to_string(waiting));
  // Reaching kBusyWaitNum exactly already counts as busy.
  m_WaitImg->SetSprite(waiting >= GateMgrComponent::kBusyWaitNum ? m_BusySprite : m_RelaxSprite);
}

void GateButtonItem::UpdateButton() {
  const GateMgrComponent& gates = GameEntry::GateMgr();
  // Whether the button can be pressed is kept apart from SetInteractable, so a row can show a
  // price that cannot be paid yet.
  m_BtnText->SetPressable(isUpgrade ? gates.CanUpgrade(GateID) : gates.CanInstall(GateID));
}

void GateButtonItem::Update() {
  UpdateButton();
  time += Time::Delta();
  if (time >= kWaitingRefreshSeconds) UpdateWaiting();
}

void GateButtonItem::OnClickBtn() {
  GateMgrComponent& gates = GameEntry::GateMgr();
  // Upgrade or Install decides for itself at the click. If it fails there is no sound and no
  // refresh.
  if (!(isUpgrade ? gates.Upgrade(GateID) : gates.Install(GateID))) return;
  PlaySound(SoundId::Click);
  m_GateForm->UpdateShow();
}

}  // namespace fh
