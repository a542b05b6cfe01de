// Every sound is played by its SoundId through here, and so obeys the player's sound switch.
#pragma once

#include <optional>

#include "game/foundation/sounds/sound_id.h"

namespace fh {
inline namespace SoundExtensions {

// Gives the serial id; nothing while the switch is off, and for an unknown id, with a warning.
std::optional<int> PlaySound(int soundId);

// Starts the venue's music from its beginning, and keeps its serial id in GlobalMgr.
void PlayBackgroundMusic();
// The music too.
void StopAllSounds();

// Before and after an advertisement. Both do nothing while the switch is off.
void PauseAllSound();
void ResumeAllSound();

}  // namespace SoundExtensions
}  // namespace fh
