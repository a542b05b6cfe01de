#include "game/foundation/procedures/procedure_game.h"

#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/loading/loading.h"
#include "game/foundation/procedures/game_main_stopwatch.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/audio_listener_instance.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"

namespace fh {
namespace {

constexpr float kTickSeconds = 1;

void StartSound() {
  PlayBackgroundMusic();
  if (GameEntry::SettingMgr().Common.IsOpenAudio) {
    AudioListenerInstance::Instance()->Open();
  } else {
    AudioListenerInstance::Instance()->Close();
  }
}

void ClampSportLevels() {
  for (const SportEnum sport : kAllSports) {
    const int max_lv = GameEntry::DataTableMgr().GetMaxLv(sport);
    int& lv = GameEntry::SettingMgr().GetSportSetting(sport)->m_Lv;
    if (max_lv >= 1) lv = std::min(lv, max_lv);
  }
}

}  // namespace

void ProcedureGame::OnEnter() {
  GameMainStopwatch::Start();
  StartSound();
  Loading::Destroy();
  GameEntry::SettingMgr().AutoSave();
  GameMainStopwatch::Stop("游戏设置");

  GameEntry::DataNode().SetData(Constant::ProcedureRunnigData::GameIsLoaded, true);
  ClampSportLevels();
}

void ProcedureGame::OnUpdate(float elapseSeconds, float) {
  GameEntry::SettingMgr().Common.GameSeconds += elapseSeconds;
  _time += elapseSeconds;
  if (_time <= kTickSeconds) return;
  _time = 0;
  Tick();
}

void ProcedureGame::Tick() { GameEntry::SettingMgr().SevenActivity.CountLogin(); }

}  // namespace fh
