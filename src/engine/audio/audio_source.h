// An AudioSource plays one sound asset at a time, and falls silent when it is disabled.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/objects/component.h"

namespace fh {

class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  // From the beginning. Does nothing without a clip, or while disabled.
  void Play();
  void Stop() { voice_.Stop(); }
  bool IsPlaying() const { return voice_.IsPlaying(); }

  float Volume() const { return volume; }
  void SetVolume(float new_volume);
  bool IsMuted() const { return mute; }
  void SetMuted(bool is_muted);

  // The asset's name.
  std::string clip;
  bool loop = false;
  bool playOnEnable = false;

 private:
  float AudibleVolume() const { return mute ? 0 : volume; }

  float volume = 1;
  bool mute = false;
  Voice voice_;
};

}  // namespace fh
