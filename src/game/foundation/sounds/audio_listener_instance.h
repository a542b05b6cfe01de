// The pause of all audio, which follows the player's sound switch.
#pragma once

#include "engine/audio/audio.h"
#include "engine/objects/singleton.h"

namespace fh {

class AudioListenerInstance : public Singleton<AudioListenerInstance> {
 public:
  void Open() { Audio::SetPaused(false); }
  void Close() { Audio::SetPaused(true); }
};

}  // namespace fh
