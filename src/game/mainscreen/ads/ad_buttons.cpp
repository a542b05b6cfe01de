/*
 * Keeps the buttons for rewarded videos in step with the state of the ads, and draws the eye to
 * them. The waiting buttons poll on a timer that runs only while they are enabled, the mark looks
 * at the settings on every update, and the animation loops one tween between OnEnable and
 * OnDisable.
 */
#include "game/mainscreen/ads/ad_buttons.h"

#include "engine/ui/controls/selectable.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

constexpr char kRefreshTimer[] = "RefreshButtons";
constexpr double kRefreshSeconds = 1;

constexpr float kRestSeconds = 1;
constexpr float kSwollenScale = 1.1f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kTilts[] = {-15, 15, -15, 15, 0};
constexpr float kTiltSeconds = 0.2f;

}  // namespace

void AdWaitingButton::Describe(Fields& fields) { FIELD(loading); }

void AdWaitingButton::OnEnable() {
  // The timer first fires after a second; this call sets the right state until then.
  RefreshButtons();
  RepeatTimer(kRefreshTimer, kRefreshSeconds, kRefreshSeconds, [this] { RefreshButtons(); });
}

void AdWaitingButton::OnDisable() { CancelTimer(kRefreshTimer); }

void AdWaitingButton::RefreshButtons() { loading->SetActive(!AdsMgr::Instance()->IsReadyReward()); }

void AdWaitingClaimButton::Describe(Fields& fields) {
  AdWaitingButton::Describe(fields);
  FIELD(ad);
  FIELD(claim);
}

void AdWaitingClaimButton::RefreshButtons() {
  AdWaitingButton::RefreshButtons();
  const bool is_free = GameEntry::SettingMgr().ADSetting.IsRemovedAD;
  ad->SetActive(!is_free);
  claim->SetActive(is_free);
}

void AdWaitingClaimMaxButton::SetInteractable(bool interactable) {
  // The hidden one is set too, so the state holds when a refresh swaps them.
  for (const auto& button : {ad, claim}) button->Require<Selectable>().SetInteractable(interactable);
}

void VideoMark::Update() {
  // This only hides the mark; it does not bring it back.
  if (GameEntry::SettingMgr().ADSetting.IsRemovedAD) GetObject().SetActive(false);
}

void AdCanWatchButtonAnimation::OnEnable() {
  Straighten();
  Object& object = GetObject();
  // One round lasts 1 + 0.25 + 5 * 0.2 + 0.25 + 1 = 3.5 seconds. The rests of two rounds meet, so
  // the button is still for 2 seconds between them.
  wiggling_ = Tween::Sequence(this)
                  .AppendInterval(kRestSeconds)
                  .Append(Tween::Scale(object, kSwollenScale, kSwellSeconds));
  for (const float tilt : kTilts) wiggling_.Append(Tween::LocalRotate(object, {0, 0, tilt}, kTiltSeconds));
  wiggling_.Append(Tween::Scale(object, 1, kSwellSeconds))
      .AppendInterval(kRestSeconds)
      .SetLoops(Tween::kForever);
}

void AdCanWatchButtonAnimation::OnDisable() {
  // Killed first, or the tween could overwrite the upright pose.
  wiggling_.Kill();
  Straighten();
}

void AdCanWatchButtonAnimation::Straighten() {
  GetObject().SetLocalScale(Vec3{1});
  GetObject().SetLocalRotation(kNoRotation);
}

}  // namespace fh
