/*
 * Plays sounds from their table rows if the player's switch is on, and keeps track of the music
 * through the serial id in GlobalMgr. Pausing ends the sounds instead of holding them, so resuming
 * has to start the music again.
 */
#include "game/foundation/sounds/sound_extensions.h"

#include "engine/core/log.h"
#include "framework/sounds/sound_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/registry/global_mgr_component.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/utilities/asset_utility.h"

namespace fh {
inline namespace SoundExtensions {
namespace {

bool IsSwitchedOn() { return GameEntry::SettingMgr().Common.IsOpenAudio; }

}  // namespace

// The switch is checked before the table, so an unknown id gives no warning while sound is off.
std::optional<int> PlaySound(int soundId) {
  if (!IsSwitchedOn()) return std::nullopt;
  const DRSound* row = Table<DRSound>().GetDataRow(soundId);
  if (row == nullptr) {
    Log::Warning("Can not load sound '{}' from data table.", soundId);
    return std::nullopt;
  }
  return GameEntry::Sound().PlaySound(
      AssetUtility::GetSoundAsset(row->AssetName), row->GroupName,
      {.Priority = row->Priority, .Loop = row->Loop, .VolumeInSoundGroup = row->Volume});
}

// With the switch off this stores an empty id.
void PlayBackgroundMusic() { GameEntry::GlobalMgr().BGMSoundSerialId = PlaySound(SoundId::JingleBells); }

// The id is cleared because the sound it stood for has been stopped.
void StopAllSounds() {
  GameEntry::Sound().StopAllLoadedSounds();
  GameEntry::GlobalMgr().BGMSoundSerialId.reset();
}

void PauseAllSound() {
  if (!IsSwitchedOn()) return;
  Audio::SetPaused(true);
  StopAllSounds();
}

void ResumeAllSound() {
  if (!IsSwitchedOn()) return;
  Audio::SetPaused(false);
  PlayBackgroundMusic();
}

}  // namespace SoundExtensions
}  // namespace fh
