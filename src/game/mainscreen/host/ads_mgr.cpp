/*
 * Passes requests to the host and turns its named messages back into calls. A rewarded video is
 * parked in pending_ with its owner and actions until RewardSuccess or RewardFail takes it out,
 * while an interstitial keeps no record and only pauses and resumes the sound. Analytics events go
 * out as JSON through TAEventPropertie.
 */
#include "game/mainscreen/host/ads_mgr.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/ad_report_row.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

constexpr char kFunnelEvent[] = "gt_ad_funnel";

bool AreAdsRemoved() { return GameEntry::SettingMgr().ADSetting.IsRemovedAD; }

// Searches the report table for the row with this token; a token without a row gives an empty
// event name.
std::string GetAndroidEvtNameByToken(std::string_view token) {
  const auto* row = Table<DRAdReportConfig>().GetDataRow(
      [token](const DRAdReportConfig& config) { return config.AndroidToken == token; });
  return row != nullptr ? row->AndroidEvt : "";
}

// The balance is read at the moment of the call, so callers change the diamonds first and report
// afterwards. Gaining 80 on top of 20 then reports 100 left.
EventProperties DiamondProperties(const std::string& method, int diamonds) {
  return {{"method", method},
          {"item_num", std::to_string(diamonds)},
          {"item_left", std::to_string(GameEntry::SettingMgr().Common.diamond)}};
}

}  // namespace

void AdsMgr::OnCreate() {
  Singleton::OnCreate();
  Host::Listen(this, "RewardSuccess", [this](const std::string&) { RewardSuccess(); });
  Host::Listen(this, "RewardFail", [this](const std::string&) { RewardFail(); });
  Host::Listen(this, "InterSuccess", [this](const std::string&) { InterSuccess(); });
  Host::Listen(this, "InterFail", [this](const std::string&) { InterFail(); });
}

void AdsMgr::ShowReward(std::string video_tag, Referable* owner, Action success, Action fail,
                        bool record_video) {
  // This path sends no events, pauses no sound and counts no video. Callers that want the
  // seven-day activity counted do it themselves.
  if (AreAdsRemoved()) {
    success();
    return;
  }
  // Reported before the check for a ready video, so presses that end in the error tip are
  // included.
  TAEventPropertie("gt_ad_button_click", {{"ad_position_type", video_tag}});
  TAEventPropertie(kFunnelEvent, {{"ad_pos_click", video_tag}});
  if (!IsReadyReward()) {
    PlaySound(SoundId::Click);
    OpenUIForm(UIFormId::Tip, TipFormData::Create(GameEntry::LocalizationMgr().GetString("ADError")));
    return;
  }
  // Stored before the host is called, because an answer that found nothing pending would be
  // dropped. The tag is copied here, as it is still needed for the call below.
  pending_ = PendingVideo{video_tag, owner, std::move(success), std::move(fail), record_video};
  PauseAllSound();
  Host::Call("ShowReward", {std::move(video_tag)});
}

// With ads removed this is true without asking the host, since the reward needs no video.
bool AdsMgr::IsReadyReward() const { return AreAdsRemoved() || Host::Ask("IsReadyReward"); }

void AdsMgr::RewardSuccess() {
  // Emptied before the action runs, so a repeated answer finds nothing, and an action that asks
  // for another video does not have its request wiped afterwards.
  const auto video = std::exchange(pending_, std::nullopt);
  if (!video) return;
  ResumeAllSound();
  // Only the reward depends on the owner. If it is gone, the video is still reported and counted
  // below.
  if (video->owner) Guarded(video->owner.Get(), video->success);
  TAEventPropertie("gt_ad_show", {{"ad_pos", video->videoTag}});
  GameEntry::AdMgr().AdjustAd();
  GameEntry::AdMgr().CountForSevenActivity();
  // The argument means the opposite of the stored flag: a video that may bring up the offer passes
  // false for force_hide.
  GameEntry::AdMgr().RecordWatchAD(!video->isRecordVideo);
}

void AdsMgr::RewardFail() {
  const auto video = std::exchange(pending_, std::nullopt);
  if (!video) return;
  ResumeAllSound();
  // The fail action is optional and may be empty, so it is checked along with the owner. A failed
  // video adds to no count.
  if (video->owner && video->fail) video->fail();
}

// Does not check that an interstitial is loaded; ADMgrComponent asks IsInterLoaded before it calls
// this. Either answer from the host resumes the sound paused here.
void AdsMgr::ShowInter() {
  Log::Debug("Inter: begin show !");
  PauseAllSound();
  Host::Call("ShowInter");
}

bool AdsMgr::IsInterLoaded() const { return Host::Ask("IsInterLoad"); }

void AdsMgr::InterSuccess() {
  Log::Debug("Inter:  after success !");
  ResumeAllSound();
}

void AdsMgr::InterFail() {
  Log::Debug("Inter:  after fail !");
  ResumeAllSound();
}

// The host gets two strings, the event's title and its properties as JSON text.
void AdsMgr::TAEventPropertie(std::string_view title, const EventProperties& properties) const {
  const Value payload = Value::Map({properties.begin(), properties.end()});
  Host::Call("TAEventPropertie", {std::string(title), ToJson(payload)});
}

void AdsMgr::VXEventAdjust(std::string_view token) const {
  // The host takes three messages between the two, and the game has none to give.
  Host::Call("VXEventAdjust", {std::string(token), "", "", "", GetAndroidEvtNameByToken(token)});
}

void AdsMgr::ReportPlacementOpened(const std::string& video_tag) const {
  TAEventPropertie("gt_ad_enterscene", {{"ad_position_type", video_tag}});
  TAEventPropertie(kFunnelEvent, {{"ad_pos_open", video_tag}});
}

void AdsMgr::ReportPlacementOffered(const std::string& video_tag) const {
  TAEventPropertie(kFunnelEvent, {{"ad_pos_refresh", video_tag}});
}

void AdsMgr::ReportDiamondsGained(const std::string& method, int diamonds) const {
  TAEventPropertie("gt_get_item", DiamondProperties(method, diamonds));
}

void AdsMgr::ReportDiamondsSpent(const std::string& method, int diamonds) const {
  TAEventPropertie("gt_cost_item", DiamondProperties(method, diamonds));
}

}  // namespace fh
