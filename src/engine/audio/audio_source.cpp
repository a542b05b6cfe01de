#include "engine/audio/audio_source.h"

namespace fh {

void AudioSource::Describe(Fields& fields) {
  FIELD(clip);
  FIELD(loop);
  FIELD(playOnEnable);
  FIELD(volume);
  FIELD(mute);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip.empty() && IsActiveAndEnabled()) voice_ = Audio::Play(clip, {AudibleVolume(), loop});
}

void AudioSource::SetVolume(float new_volume) {
  volume = new_volume;
  voice_.SetVolume(AudibleVolume());
}

void AudioSource::SetMuted(bool is_muted) {
  mute = is_muted;
  voice_.SetVolume(AudibleVolume());
}

}  // namespace fh
