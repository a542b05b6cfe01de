/*
 * Carries a rebirth from the click to the rebuilt venue. BuyRebirth pays first, then turns input
 * off and opens the show form, whose action calls StartRebirth. That closes the list and the
 * preview and hands the rebuild to the manager, with a callback that sets the camera right. The
 * level is already raised when anything is reported or shown.
 */
#include "game/progression/rebirth/rebirth_purchase.h"

#include <array>

#include "engine/time/time.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/rebirth/reborn_show_form.h"
#include "game/progression/rebirth/rebron_mgr_component.h"

namespace fh {
namespace {

// From the first rebirth on.
constexpr std::array<std::string_view, 4> kAttributionTokens{"mi4cor", "ry4dum", "di6vot", "h7mzra"};

// Levels count from 1, so level 2 gives 1, the first rebirth.
int Rebirths() { return GameEntry::SettingMgr().Common.RebronLv - 1; }

void ReportRebirth() {
  const SettingMgrComponent& settings = GameEntry::SettingMgr();
  // Must be read before the rebuild resets the sports. The list may not be empty, since back()
  // needs an element.
  const SportEnum last_sport = settings.SportGroup.m_OpenedSports.back();
  AdsMgr::Instance()->TAEventPropertie(
      "rebirth", {{"birth_lev", std::to_string(Rebirths())},
                  {"online_day_num", std::to_string(settings.Common.OnlineDay)},
                  {"money_left", ToUString(settings.Common.goldcoin)},
                  {"last_sport", std::string(SportName(last_sport))},
                  {"sport_lv", std::to_string(settings.GetSportSetting(last_sport)->m_Lv)}});
}

void Hide(UIFormId form_id) {
  if (const Ref<UIForm> form = FindUIForm(form_id)) GameEntry::UI().CloseUIForm(*form);
}

void StartRebirth(RebirthButton button) {
  Hide(UIFormId::RebronPanel);
  Hide(UIFormId::RebornPreview);
  GameEntry::RebronMgr().Rebron([button, start = Time::Now()] {
    CameraActionMgr& camera = *CameraActionMgr::Instance();
    camera.FocusCameraOnTarget(camera.Original().Position());
    if (button == RebirthButton::InList) camera.distance = camera.defaultDistance;
    // A rebuild of 7 seconds or more closes the show right here, while a faster one leaves it
    // open.
    if (Time::Now() - start >= RebornShowForm::kLockedSeconds) Hide(UIFormId::RebornShow);
  });
}

}  // namespace

void BuyRebirth(RebirthButton button) {
  PlaySound(SoundId::Click);
  if (!GameEntry::RebronMgr().PayForNextLevel()) return;
  PlaySound(SoundId::Click);
  // Level 2 sends the token at index 0 and level 5 that at index 3. From level 6 on none is left.
  if (Rebirths() <= std::ssize(kAttributionTokens))
    AdsMgr::Instance()->VXEventAdjust(kAttributionTokens[Rebirths() - 1]);
  EventSystemComponent::Instance()->SetActive(false);
  if (button == RebirthButton::InList) ReportRebirth();
  OpenUIForm(UIFormId::RebornShow, RebornShowFormData::Create(GameEntry::SettingMgr().Common.RebronLv,
                                                              [button] { StartRebirth(button); }));
}

}  // namespace fh
