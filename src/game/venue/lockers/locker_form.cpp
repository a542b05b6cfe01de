/*
 * Shows the locker room's level, upgrade price and use, and passes upgrades on to the locker
 * manager. Level and price are redrawn on opening and after a successful upgrade. The use count is
 * refreshed on a timer, and whether the upgrade can be pressed is checked on every update. Closing
 * sets the camera from the current level's row.
 */
#include "game/venue/lockers/locker_form.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/sounds/sound_id.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr float kUsedRefreshSeconds = 1;
constexpr float kDistanceAfterClosing = 230;

std::string Fraction(int part, int whole) { return fmt::format("{}/{}", part, whole); }

}  // namespace

std::optional<int> LockerForm::SerialId() {
  const Ref<UIForm> form = FindUIForm(UIFormId::LockerPanel);
  // Empty when the form cannot be found.
  return form ? std::optional(form->SerialId()) : std::nullopt;
}

void LockerForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(m_CloseBtn);
  FIELD(m_UpgradeBtn);
  FIELD(m_LvSlider);
  FIELD(m_LvText);
  FIELD(m_EmptyNumText);
}

void LockerForm::OnInit() {
  UGuiForm::OnInit();
  m_CloseBtn->AddClickListener(this, [this] { CloseForm(true); });
  m_UpgradeBtn->AddClickListener(this, [this] { OnClickUpgradeButton(); });
}

void LockerForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  UpdateShow();
}

void LockerForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Checked on each update, because whether an upgrade is possible can change while the form stays
  // open.
  m_UpgradeBtn->SetPressable(GameEntry::LockerMgr().CanUpgrade());
  time += elapseSeconds;
  if (time >= kUsedRefreshSeconds) UpdateUsed();
}

void LockerForm::OnClose() {
  CameraActionMgr& camera = *CameraActionMgr::Instance();
  camera.SetOffset(GameEntry::LockerMgr().GetLevelRow().CameraCloseOffset);
  camera.CorrectDistance();
  // Set last, so that this distance stands over whatever CorrectDistance has chosen.
  camera.distance = kDistanceAfterClosing;
  UGuiForm::OnClose();
}

void LockerForm::CloseForm(bool showAudio) {
  // While the camera moves the request is dropped, not queued, so the player has to press again.
  if (!CameraActionMgr::Instance()->IsMove()) UGuiForm::CloseForm(showAudio);
}

void LockerForm::UpdateShow() {
  const LockerMgrComponent& lockers = GameEntry::LockerMgr();
  const double price = lockers.GetUpgradePrice();
  // A price of 0 leaves nothing to buy and turns the button off. This is separate from
  // SetPressable, which follows CanUpgrade.
  m_UpgradeBtn->SetInteractable(price > 0);
  m_UpgradeBtn->SetText(ToUString(price));
  const int lv = GameEntry::SettingMgr().Locker.m_Lv;
  // The cast keeps the division from being cut to a whole number: level 3 of 12 fills 0.25 of the
  // slider, where integers would give 0.
  m_LvSlider->SetValue(static_cast<float>(lv) / lockers.GetMaxLv());
  m_LvText->SetText(Fraction(lv, lockers.GetMaxLv()));
  UpdateUsed();
}

void LockerForm::UpdateUsed() {
  // Reset here and not in OnUpdate, so a refresh from UpdateShow also starts a new interval.
  time = 0;
  const LockerMgrComponent& lockers = GameEntry::LockerMgr();
  // Despite the field's name this shows lockers in use out of the total, such as 7/20.
  m_EmptyNumText->SetText(Fraction(lockers.GetUsedLockerNum(), lockers.GetLockerNum()));
}

void LockerForm::OnClickUpgradeButton() {
  LockerMgrComponent& lockers = GameEntry::LockerMgr();
  // A refused upgrade makes no sound and redraws nothing, but the camera turns to the lockers
  // either way.
  if (lockers.Upgrade()) {
    PlaySound(SoundId::Click);
    UpdateShow();
  }
  lockers.FocusCamera();
}

}  // namespace fh
