/*
 * Runs the show that hides a rebirth. OnOpen locks the close button, starts one timer to unlock it
 * and one to close the form, then runs the action from the form data, which starts the rebuild.
 * Both ways of closing in this form ask the rebirth manager first, so neither uncovers a venue
 * that is still being built.
 */
#include "game/progression/rebirth/reborn_show_form.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/rebirth/reborn_picture.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/sports/markers/plus_mgr.h"

namespace fh {
namespace {

constexpr std::string_view kUnlockTimer = "RefreshCloseBtn";
constexpr std::string_view kCloseTimer = "CloseSelf";
constexpr double kShowSeconds = 10;
// How long CloseSelf waits before it asks again whether the rebirth is over.
constexpr double kRetrySeconds = 0.2;

}  // namespace

Pooled<RebornShowFormData> RebornShowFormData::Create(int lv, Action onShowAction) {
  Pooled<RebornShowFormData> data = ReferencePool::Acquire<RebornShowFormData>();
  data->Lv = lv;
  data->OnShowAction = std::move(onShowAction);
  return data;
}

void RebornShowForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(picture);
  FIELD(terrainNameText);
  FIELD(multiText);
  FIELD(closeBtn);
  HANDLER(OnClickCloseBtn);
  HANDLER(OnFireworks);
}

void RebornShowForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  GameEntry::GuideMgr().guideReborn = false;
  closeBtn->SetInteractable(false);
  const auto* data = userData.As<RebornShowFormData>();
  if (data == nullptr) return CloseForm(false);

  // The timers start before the action, so the 7 and 10 seconds count from the opening and not
  // from the end of the rebuild.
  RestartTimer(kUnlockTimer, kLockedSeconds, [this] { RefreshCloseBtn(); });
  RestartTimer(kCloseTimer, kShowSeconds, [this] { CloseSelf(); });
  if (data->OnShowAction) data->OnShowAction();
  picture->Show(data->Lv);
  terrainNameText->SetText(RebornName(data->Lv));
  multiText->SetText(fmt::format("x {0}", GameEntry::RebronMgr().GetShownMultiple(data->Lv)));
}

// The timer that gives input back is left to run, however early the form was closed.
void RebornShowForm::OnClose() {
  CancelTimer(kCloseTimer);
  UGuiForm::OnClose();
}

void RebornShowForm::RefreshCloseBtn() {
  // BuyRebirth switched input off for the whole game, so it has to come back here even if this
  // form is gone.
  EventSystemComponent::Instance()->SetActive(true);
  closeBtn->SetInteractable(true);
}

void RebornShowForm::CloseSelf() {
  // While the venue is being built the same timer is set again, this time for 0.2 seconds.
  if (GameEntry::RebronMgr().IsReborning)
    return RestartTimer(kCloseTimer, kRetrySeconds, [this] { CloseSelf(); });
  CloseForm(false);
  GameEntry::GuideMgr().guideReborn = true;
  GameEntry::PlusMgr().ResetMarkers();
}

void RebornShowForm::OnClickCloseBtn() {
  // The button unlocks after 7 seconds whether or not the rebuild is done, so a click before its
  // end does nothing.
  if (!GameEntry::RebronMgr().IsReborning) CloseForm(true);
}

void RebornShowForm::OnFireworks() { PlaySound(SoundId::Fireworks); }

}  // namespace fh
