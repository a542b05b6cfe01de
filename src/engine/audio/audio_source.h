// An AudioSource plays its sound asset when told to, and falls silent when it is disabled.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/objects/component.h"

namespace fh {

class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { Stop(); }

  // From the beginning. Does nothing without a clip, or while disabled.
  void Play();
  void Stop() { voice_.Stop(); }
  bool IsPlaying() const { return voice_.IsPlaying(); }

  // The asset's name.
  std::string clip;
  float volume = 1;
  bool loop = false;

 private:
  Voice voice_;
};

}  // namespace fh
