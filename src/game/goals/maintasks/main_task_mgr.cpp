/*
 * Keeps a cursor into the task table, made of the task's index, its progress and whether it is
 * reached, and saves all three at every change. Progress enters through Report, which filters,
 * caps and saves it before it emits Progressed. A claim pays, moves the cursor on, emits Advanced
 * and then reports what the saved game already holds, so the new task may be reached at once. Past
 * the last row Current() is null, and the reward and text getters return fixed values.
 */
#include "game/goals/maintasks/main_task_mgr.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_state.h"
#include "engine/preferences/preferences.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

constexpr char kTaskKey[] = "Game_MainTaskCurNew1";
constexpr char kStateKey[] = "Game_MainTaskCurStateNew1";
constexpr char kProgressKey[] = "Game_MainTaskCurHaveNew1";
constexpr char kRecountedKey[] = "MainTaskChange";

RunState<Ref<MainTaskMgr>> instance;

MainTaskType KindOf(const DRMainTask& task) { return static_cast<MainTaskType>(task.Type); }

// True where a reported number replaces the progress, false where it is added. A new kind placed
// between SportLevel and BuiltSports is taken as a total, one placed after them as an increment.
bool CountsTotal(MainTaskType type) {
  return type >= MainTaskType::SportLevel && type <= MainTaskType::BuiltSports &&
         type != MainTaskType::SportCustomers;
}

// None for a task that counts only what happens while it is current, or whose sport is not built.
std::optional<int> SavedTotal(const DRMainTask& task) {
  const auto& settings = GameEntry::SettingMgr();
  const SportEnum sport = ToSportEnum(task.BuildId);
  switch (KindOf(task)) {
    case MainTaskType::SportLevel:
      if (settings.SportGroup.IsOpened(sport)) return settings.GetSportSetting(sport)->m_Lv;
      return std::nullopt;
    case MainTaskType::SportPlaces:
      if (settings.SportGroup.IsOpened(sport)) return settings.GetSportSetting(sport)->m_SportNum;
      return std::nullopt;
    case MainTaskType::Gates: return settings.GateGroup.openedGates.size();
    case MainTaskType::LockerLevel: return settings.Locker.m_Lv;
    case MainTaskType::RebirthLevel: return settings.Common.RebronLv;
    case MainTaskType::MarketingLevel: return settings.Marketing.m_Lv;
    case MainTaskType::BuiltSports: return settings.SportGroup.m_OpenedSports.size();
    default: return std::nullopt;
  }
}

}  // namespace

Ref<MainTaskMgr> MainTaskMgr::Instance() {
  if (!*instance) Object::Create("MainTaskMgr").Add<MainTaskMgr>();
  return *instance;
}

void MainTaskMgr::OnCreate() {
  *instance = this;
  const auto& record = PlayerData::Data().objectInt;
  // The presence of the task index in the player record decides the source of all three values, so
  // an index from one store is not paired with progress from the other.
  const auto read = [&](const char* key) {
    return std::max(record.contains(kTaskKey) ? ValueOrZero(record, key) : Preferences::GetInt(key), 0);
  };
  currentTask = read(kTaskKey);
  is_reached_ = read(kStateKey) != 0;
  currentHave = read(kProgressKey);

  // Older saves did not count built sports.
  if (Preferences::GetInt(kRecountedKey) != 0) return;
  Preferences::SetInt(kRecountedKey, 1);
  if (!CompeleAll() && KindOf(*Current()) == MainTaskType::BuiltSports) InitState();
}

const DRMainTask* MainTaskMgr::Current() const {
  // The saved cursor is a position in the table, so inserting or reordering rows moves existing
  // saves to another task, and rows appended later reopen a finished chain.
  const auto tasks = Table<DRMainTask>().GetAllDataRows();
  return currentTask < std::ssize(tasks) ? &tasks[currentTask] : nullptr;
}

// With 8 of 10 done, an increment of 5 gives 13, capped to 10, and the task is reached; for a kind
// that counts totals, a 5 would set the progress to 5. Once the task is reached, reports are
// dropped, so a lower total cannot undo it before the claim.
void MainTaskMgr::Report(MainTaskType type, int build_id, int num) {
  const DRMainTask* task = Current();
  if (task == nullptr || is_reached_ || KindOf(*task) != type || task->BuildId != build_id) return;
  currentHave = std::min(CountsTotal(type) ? num : currentHave + num, task->NeedNum);
  is_reached_ = currentHave == task->NeedNum;
  Save();
  Progressed.Emit();
}

void MainTaskMgr::InitState() {
  const DRMainTask* task = Current();
  if (task == nullptr) return;
  if (const auto total = SavedTotal(*task)) Report(KindOf(*task), task->BuildId, *total);
}

bool MainTaskMgr::Claim(Vec3 position, int multiple) {
  if (!CanGetCur()) return false;
  CommonSetting& wallet = GameEntry::SettingMgr().Common;
  // Computed as a double, so that the product cannot overflow an int: 1500000000 diamonds twice
  // over are 3000000000, which is then capped to 2147483647.
  const double amount = static_cast<double>(GetRewardNumCur()) * multiple;
  if (PaysGold()) {
    wallet.AddGoldCoin(amount, position);
  } else {
    wallet.AddDiamond(static_cast<int>(std::min<double>(amount, std::numeric_limits<int>::max())), position);
  }
  // Must follow the payment, since PaysGold and GetRewardNumCur speak of the next task from here
  // on.
  CompleteCur();
  return true;
}

void MainTaskMgr::CompleteCur() {
  ++currentTask;
  currentHave = 0;
  is_reached_ = false;
  Save();
  // Goes out before InitState, so that the button is already shrinking when the new task's first
  // Progressed arrives.
  Advanced.Emit();
  InitState();
  // The cursor has moved on, so this is the number of finished tasks: 1 after the first claim.
  AdsMgr::Instance()->TAEventPropertie("MainTask", {{"Finished", std::to_string(currentTask)}});
  PlayerData::SaveServer();
}

// Into memory only. Done at every change, it makes each save of the game hold the cursor that goes with it.
void MainTaskMgr::Save() const {
  // Both stores get the same values, because OnCreate may read either.
  const auto write = [](const char* key, int value) {
    Preferences::SetInt(key, value);
    PlayerData::Set(key, value);
  };
  write(kTaskKey, currentTask);
  write(kStateKey, is_reached_);
  write(kProgressKey, currentHave);
}

int MainTaskMgr::RewardType() const { return CompeleAll() ? kGoldReward : Current()->RewardType; }

int MainTaskMgr::GetRewardNumCur() const { return CompeleAll() ? 0 : Current()->RewardNum; }

std::string MainTaskMgr::GetRewardDes() const {
  return PaysGold() ? ToUString(GetRewardNumCur()) : std::to_string(GetRewardNumCur());
}

bool MainTaskMgr::GetNeedAds() const { return !CompeleAll() && Current()->NeedAds; }

std::string MainTaskMgr::GetDesCur() const {
  const DRMainTask* task = Current();
  if (task == nullptr) return "";
  const auto& texts = GameEntry::LocalizationMgr();
  switch (KindOf(*task)) {
    case MainTaskType::SportLevel:
    case MainTaskType::SportPlaces:
    case MainTaskType::SportCustomers:
      return texts.GetString(task->Des, texts.GetSportName(ToSportEnum(task->BuildId)), task->NeedNum);
    case MainTaskType::BuiltSports:
      // NeedNum serves twice: Report compares it with the number of built sports, and here it is
      // turned into the sport that the text names.
      return texts.GetString(task->Des, texts.GetSportName(ToSportEnum(task->NeedNum)));
    default: return texts.GetString(task->Des, task->NeedNum);
  }
}

float MainTaskMgr::GetProgress() const {
  // A NeedNum of 0 or less shows a full bar and keeps the division below from a zero divisor.
  if (CompeleAll() || is_reached_ || Current()->NeedNum <= 0) return 1;
  return static_cast<float>(currentHave) / Current()->NeedNum;
}

std::string MainTaskMgr::GetProgressDes() const {
  if (CompeleAll() || is_reached_) return "";
  return std::to_string(currentHave) + "/" + std::to_string(Current()->NeedNum);
}

}  // namespace fh
