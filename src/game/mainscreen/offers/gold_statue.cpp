/*
 * Runs the unveiling as a chain of timers. The event switches input off, the camera sets off 0.3
 * seconds later, the statue appears 0.3 seconds after that, and input is restored 1 second after
 * the camera set off, 1.3 seconds in all. Whether the statue stands there comes from the saved
 * flag, which Refresh reads. Events arrive only while the component is enabled.
 */
#include "game/mainscreen/offers/gold_statue.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {
namespace {

// Before the camera sets off; and from then until the statue appears, and until input is back.
constexpr double kPauseSeconds = 0.3;
constexpr double kAppearSeconds = 0.3;
constexpr double kEndSeconds = 1;

}  // namespace

Pooled<GoldStatueEventArgs> GoldStatueEventArgs::Create(bool needRefresh, bool needFocus) {
  auto args = ReferencePool::Acquire<GoldStatueEventArgs>();
  // Both fields are written each time, since a pooled object may still hold the values of its last
  // use.
  args->NeedRefresh = needRefresh;
  args->NeedFocus = needFocus;
  return args;
}

void GoldStatue::Describe(Fields& fields) { FIELD(showObj); }

void GoldStatue::OnCreate() {
  Singleton::OnCreate();
  // A statue owned from an earlier session stands there at once, without an unveiling.
  Refresh();
}

void GoldStatue::OnEnable() { GameEntry::Event().Subscribe(this, &GoldStatue::OnGoldStatue); }

void GoldStatue::OnDisable() { GameEntry::Event().Unsubscribe<GoldStatueEventArgs>(this); }

void GoldStatue::Refresh() { showObj->SetActive(GameEntry::SettingMgr().Common.IsSpecialDiscount); }

// A statue already on show is not unveiled, so the sender has to hide it first, as
// SpecialDiscountForm::OnClose does.
void GoldStatue::OnGoldStatue(const GoldStatueEventArgs& args) {
  // A second unveiling inside the first would remember input as off, and leave it so.
  if (!args.NeedRefresh || showObj->IsActiveSelf() || is_showing_) return;
  // Read before input is switched off, so that the end puts back the earlier state instead of
  // forcing input on.
  _active = EventSystemComponent::Instance()->Active();
  EventSystemComponent::Instance()->SetActive(false);
  is_showing_ = true;
  RestartTimer("DelayShow", kPauseSeconds, [this] { DelayShow(); });
}

void GoldStatue::DelayShow() {
  CameraActionMgr::Instance()->FocusCameraOnTarget(showObj->Position());
  RestartTimer("OnShow", kAppearSeconds, [this] { Refresh(); });
  // Counted from the camera's start, not from the statue's appearance, which leaves 0.7 seconds to
  // look at it.
  RestartTimer("OnShowEnd", kEndSeconds, [this] { OnShowEnd(); });
}

void GoldStatue::OnShowEnd() {
  is_showing_ = false;
  EventSystemComponent::Instance()->SetActive(_active);
}

void GoldStatueClickEventer::OnClick() {
  PlaySound(SoundId::Click);
  OpenUIForm(UIFormId::SpecialDiscountPanel);
}

}  // namespace fh
