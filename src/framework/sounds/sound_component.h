// Plays sounds in groups, each with a fixed number of voices. In a full group a new sound takes the place of
// the oldest among those of the lowest priority, unless all of them outrank it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "framework/framework_component.h"

namespace fh {

struct PlaySoundParams {
  int Priority = 0;
  bool Loop = false;
  float VolumeInSoundGroup = 1;
};

class SoundComponent : public FrameworkComponent {
 public:
  // Gives a serial id, also for a sound that found no voice.
  int PlaySound(std::string_view asset, std::string_view group, const PlaySoundParams& params);
  void StopAllLoadedSounds();

  void Describe(Fields& fields) override;
  void OnDestroy() override { StopAllLoadedSounds(); }

 private:
  struct Playing {
    int serial_id;
    std::string group;
    int priority;
    Voice voice;
  };

  bool MakeRoom(std::string_view group, int voices, int priority);

  // From each group's name to its number of voices.
  std::map<std::string, int, std::less<>> groups;

  std::vector<Playing> playing_;
  int last_serial_id_ = 0;
};

}  // namespace fh
