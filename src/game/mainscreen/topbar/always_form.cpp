/*
 * Keeps the gold and diamond counters in step with the wallet. OnOpen copies the totals and
 * subscribes to the wallet's events. Each event stores the new total first, then either rewrites
 * the counter or leaves that to the landing of a flight. ShowGold and ShowDiamonds read the stored
 * total when they run, which is why a late landing still shows the latest amount.
 */
#include "game/mainscreen/topbar/always_form.h"

#include "engine/core/run_state.h"
#include "engine/host/application.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/topbar/flying_reward.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

// What the developer's two buttons give.
constexpr double kTestMinutes = 10000;
constexpr int kTestDiamonds = 10000;
constexpr double kTestFortune = 1e85;

// Holds a value only between OnOpen and OnClose.
RunState<std::optional<int>> serial_id;

CommonSetting& Wallet() { return GameEntry::SettingMgr().Common; }

}  // namespace

std::optional<int> AlwaysForm::FormSerialId() { return *serial_id; }

void AlwaysForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_GoldText);
  FIELD(m_DiamondText);
  FIELD(m_FlyCashEffect);
  FIELD(m_FlyEffect);
  FIELD(testButtons);
  HANDLER(OnClickShopBtn);
  HANDLER(OnClickTestBtn);
  HANDLER(OnClickTest2Btn);
}

void AlwaysForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  *serial_id = GetUIForm().SerialId();
  // Only a developer's game has the test buttons at all.
  if (Application::IsDeveloper()) {
    testButtons->SetActive(true);
  } else if (testButtons) {
    // Tested first, because an earlier opening may have destroyed the buttons already.
    testButtons->Destroy();
  }
  // Events tell only of changes, so the totals at opening have to be read from the wallet.
  m_Gold = Wallet().goldcoin;
  m_Diamond = Wallet().diamond;
  ShowGold();
  ShowDiamonds();
  GameEntry::Event().Subscribe(this, &AlwaysForm::UpdateGold);
  GameEntry::Event().Subscribe(this, &AlwaysForm::UpdateDiamond);
}

void AlwaysForm::OnClose() {
  serial_id->reset();
  // A stopped flight never lands, so its callback can't write to a counter of the closed bar.
  m_FlyCashEffect->Stop();
  m_FlyEffect->Stop();
  GameEntry::Event().UnsubscribeAll(this);
  UGuiForm::OnClose();
}

void AlwaysForm::UpdateGold(const GoldUpdateEventArgs& change) {
  m_Gold = change.m_Gold;
  if (change.m_Position) {
    // A flight that is under way is replaced and its callback dropped. Nothing is lost, since the
    // new landing shows the whole total and not the amount added.
    m_FlyCashEffect->Fly(*change.m_Position, [this] { ShowGold(); });
  } else {
    ShowGold();
  }
}

void AlwaysForm::UpdateDiamond(const DiamondUpdateEventArgs& change) {
  m_Diamond = change.m_Diamond;
  // Unlike gold, diamonds let the running flight finish. If 50 become 60 with a flight and then 65
  // before it lands, the landing shows 65.
  if (m_FlyEffect->IsFlying()) return;
  if (change.m_Position) {
    m_FlyEffect->Fly(*change.m_Position, [this] { ShowDiamonds(); });
  } else {
    ShowDiamonds();
  }
}

void AlwaysForm::ShowGold() { m_GoldText->SetText(ToUString(m_Gold)); }

void AlwaysForm::ShowDiamonds() { m_DiamondText->SetText(std::to_string(m_Diamond)); }

void AlwaysForm::OnClickShopBtn() {
  // The shop opens over the main screen when no guide is running, or over the offline form.
  // Elsewhere the press does nothing, not even a sound.
  const bool is_playing = HUDForm::IsShown() && !GameEntry::GuideMgr().IsGuiding;
  if (!is_playing && !GameEntry::OfflineMgr().IsShowForm()) return;
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::Shop);
}

void AlwaysForm::OnClickTestBtn() {
  PlaySound(SoundId::Click);
  // Scaled by the present profit, so the gift stays sizeable at any stage of the game.
  Wallet().AddGoldCoin(kTestMinutes * GameEntry::SportsMgr().GetAllMinuteProfit());
  Wallet().AddDiamond(kTestDiamonds);
}

void AlwaysForm::OnClickTest2Btn() {
  PlaySound(SoundId::Click);
  Wallet().AddGoldCoin(kTestFortune);
}

}  // namespace fh
