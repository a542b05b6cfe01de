/*
 * Plays the clip through Audio, stopping its previous voice first, even when no new one can start.
 */
#include "engine/audio/audio_source.h"

namespace fh {

void AudioSource::Describe(Fields& fields) {
  FIELD(clip);
  FIELD(volume);
  FIELD(loop);
}

void AudioSource::Play() {
  Stop();
  if (!clip.empty() && IsActiveAndEnabled()) voice_ = Audio::Play(clip, {volume, loop});
}

}  // namespace fh
