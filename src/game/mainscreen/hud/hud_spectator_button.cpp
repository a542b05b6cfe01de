/*
 * Turns the button on and off, and starts its ring again from empty each time it appears. The fill
 * runs linearly over the audience table's OverallTime; a tap moves the camera to one fixed point.
 */
#include "game/mainscreen/hud/hud_spectator_button.h"

#include "engine/ui/image.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/camera/camera_action_mgr.h"

namespace fh {
namespace {

const Vec3 kStands{-32.7f, 0, 34.2f};

}  // namespace

void HUDSpectatorButton::Describe(Fields& fields) {
  FIELD(m_SpectatorProcess);
  HANDLER(OnClickSpectatorBtn);
}

void HUDSpectatorButton::Show(bool shown) {
  // A repeated Show(true) must not get past here, or it would throw the ring back to empty.
  if (shown == GetObject().IsActiveSelf()) return;
  GetObject().SetActive(shown);
  // Comes before the return so that hiding also stops the fill.
  filling_.Kill();
  if (!shown) return;
  const auto fill = [this](float share) { m_SpectatorProcess->SetFillAmount(share); };
  fill(0);
  filling_ = Tween::Value(this, 0, 1, GameEntry::DataTableMgr().DRAudience().OverallTime, fill)
                 .SetEase(Ease::Linear);
}

void HUDSpectatorButton::OnClickSpectatorBtn() {
  PlaySound(SoundId::Click);
  // The click is heard even when basketball is closed or a guide runs; only the camera move is
  // held back.
  if (GameEntry::SettingMgr().SportGroup.IsOpened(SportEnum::Basketball) && !GameEntry::GuideMgr().IsGuiding)
    CameraActionMgr::Instance()->FocusCameraOnTarget(kStands);
}

}  // namespace fh
