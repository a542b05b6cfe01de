#include "game/foundation/settings/setting_mgr_component.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/objects/world.h"
#include "engine/preferences/preferences.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/settings/setting_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/before_save.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/restart_dialog.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/save_notice.h"
#include "game/foundation/settings/saved_levels.h"
#include "game/foundation/settings/second_common_setting.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/progression/offline/offline_mgr_component.h"

namespace fh {
namespace {

constexpr char kFirstLoadKey[] = "IsFirstLoad";
constexpr char kSaveTimer[] = "IntervalSave";
constexpr double kFirstSaveSeconds = 20;
constexpr double SaveSeconds = 120;

// An empty text under any other key is damage, like every text that is no JSON.
bool IsBlankThatStartsAnew(std::string_view key) {
  const bool may_be_blank = key == DaySetting::settingName || key == SevenActivitySetting::settingName ||
                            key == SecondCommonSetting::settingName;
  if (!may_be_blank || Preferences::KindOf(key) != PreferenceKind::String) return false;
  if (!Preferences::GetString(key).empty()) return false;
  Log::Warning("'{}' in {} is empty, and starts anew.", key, Preferences::Location());
  return true;
}

}  // namespace

void SettingMgrComponent::Load() {
  SettingComponent& store = GameEntry::Setting();
  std::string_view reading = kFirstLoadKey;
  try {
    IsFirst = store.GetBool(kFirstLoadKey, true);
    if (IsFirst && HoldsAnyObject()) {
      throw ValueError(Preferences::Has(kFirstLoadKey) ? "it marks a first run, beside a saved game"
                                                       : "it is missing, beside a saved game");
    }
    store.SetBool(kFirstLoadKey, false);
    for (const auto& [key, object] : Entries()) {
      reading = key;
      object->InitDefaultSetting();
      // A saved game holds every object, so one that is not there was lost, not yet to come.
      if (!IsFirst && !IsBlankThatStartsAnew(key) && !store.GetObject(key, *object)) {
        throw ValueError(Preferences::Has(key) ? "it is null" : "it is missing");
      }
      if (!object->IsValid()) throw ValueError("it holds a value that the game cannot run on");
    }
  } catch (const std::exception& error) {
    FailLoad(reading, error.what());
  }
  _isLoaded = true;
}

// A first run finds none: what is left of a game that has lost its flag must not be started over.
bool SettingMgrComponent::HoldsAnyObject() const {
  return std::ranges::any_of(Entries(), [](const Entry& entry) { return Preferences::Has(entry.key); });
}

void SettingMgrComponent::CheckAgainstTables() {
  if (has_load_error_) return;
  const BaseSettingObject* faulty = FindLevelWithoutRow(*this);
  for (const auto& [key, object] : Entries()) {
    if (object.get() == faulty) FailLoad(key, "it holds a level that the game does not have");
  }
}

void SettingMgrComponent::FailLoad(std::string_view key, std::string_view reason) {
  has_load_error_ = true;
  damaged_key_ = key;
  _canSave = false;
  const std::string text = fmt::format("'{}' in {}: {}", key, Preferences::Location(), reason);
  Log::Error("Data load error：{}", text);
  AdsMgr::Instance()->TAEventPropertie("data_load", {{"error", text}});
}

void SettingMgrComponent::UpdateOnlineDay() {
  const bool is_new_day = TimeUtility::GetCurrentDays() > TimeUtility::GetDays(Common.lastGameTime);
  if (is_new_day && Common.OnlineDay < std::numeric_limits<int>::max()) ++Common.OnlineDay;
}

void SettingMgrComponent::Save(bool forceSave) {
  if (!_canSave || !(_isLoaded || forceSave)) return;
  if (!IsValid()) {
    Log::Error("Data wrong!!!!");
    _canSave = false;
    ShowRestartDialog();
    return;
  }
  if (!forceSave && !GameEntry::DataNode().GetBool(Constant::ProcedureRunnigData::GameIsLoaded)) return;
  try {
    beforeSave->Emit();
    Write();
  } catch (const std::exception& error) {
    Log::Error("Data save error：{}", error.what());
    AdsMgr::Instance()->TAEventPropertie("data_save", {{"error", error.what()}});
    TellOfFailure(error);
    return;
  }
  if (std::exchange(save_failure_, {}).empty() || is_quitting_) return;
  TellSavedAgain();
}

// The player hears of a failure once, and again only when its reason changes; the next save point tries
// again either way. At the end there is no more play to tell it in.
void SettingMgrComponent::TellOfFailure(const std::exception& error) {
  if (is_quitting_) {
    Application::SetEndFailure(EndWithoutSave(error));
    return;
  }
  std::string reason = SaveFailureReason(error);
  if (reason == save_failure_) return;
  save_failure_ = std::move(reason);
  TellSaveFailed(save_failure_);
}

// Before loading, the objects are there but stand for nothing.
bool SettingMgrComponent::IsValid() const {
  return _isLoaded &&
         std::ranges::all_of(Entries(), [](const Entry& entry) { return entry.object->IsValid(); });
}

// Nothing else flushes the store, so what a failure leaves in it is replaced before it can reach the file.
void SettingMgrComponent::Write() {
  SettingComponent& store = GameEntry::Setting();
  for (const auto& [key, object] : Entries()) store.SetObject(key, *object);
  PlayerData::Save();
  store.Save();
}

void SettingMgrComponent::SaveAtEndOfFrame() {
  if (std::exchange(is_save_due_, true)) return;
  World::AtEndOfFrame(this, [this] {
    is_save_due_ = false;
    Save();
  });
}

void SettingMgrComponent::AutoSave() {
  CancelTimer(kSaveTimer);
  RepeatTimer(kSaveTimer, kFirstSaveSeconds, SaveSeconds, [this] { IntervalSave(); });
}

void SettingMgrComponent::IntervalSave() { SaveWithPlayTime(); }

// The time away counts from the last of these saves, so leaving writes one too: otherwise the next start
// would pay for up to an auto-save's interval of play as time away. An offer still waiting keeps its own
// start.
void SettingMgrComponent::SaveWithPlayTime() {
  if (!GameEntry::OfflineMgr().IsProfitWaiting()) Common.lastGameTime = TimeUtility::Current();
  Save();
}

Value SettingMgrComponent::Snapshot() const {
  std::vector<Value::Member> members;
  for (const auto& [key, object] : Entries()) members.emplace_back(key, WriteValue(*object));
  return Value::Map(std::move(members));
}

void SettingMgrComponent::OnAppFocus(bool has_focus) {
  if (!has_focus) {
    SaveWithPlayTime();
    _time = TimeUtility::Current();
  } else if (_time > 0 && TimeUtility::Current() - _time > OfflineMgrComponent::kShortestAbsenceSeconds) {
    GameEntry::PopFormMgr().ShowOfflineForm();
  }
}

void SettingMgrComponent::OnAppQuit() {
  is_quitting_ = true;
  SaveWithPlayTime();
  Log::Info("保存数据");
}

}  // namespace fh
