/*
 * Shares out each group's voices. PlaySound() looks up the group's limit, lets MakeRoom() find or
 * free a voice, and records the new sound in playing_, whose order of starting decides which is
 * oldest.
 */
#include "framework/sounds/sound_component.h"

#include "engine/core/log.h"

namespace fh {

void SoundComponent::Describe(Fields& fields) { FIELD(groups); }

int SoundComponent::PlaySound(std::string_view asset, std::string_view group, const PlaySoundParams& params) {
  const int serial_id = ++last_serial_id_;
  const auto voices = groups.find(group);
  if (voices == groups.end()) {
    Log::Error("There is no sound group '{}' for '{}'.", group, asset);
  } else if (MakeRoom(group, voices->second, params.Priority)) {
    const Voice voice = Audio::Play(asset, {.volume = params.VolumeInSoundGroup, .loop = params.Loop});
    playing_.push_back({serial_id, std::string(group), params.Priority, voice});
  }
  return serial_id;
}

bool SoundComponent::MakeRoom(std::string_view group, int voices, int priority) {
  // Sounds that have ended go first, or they would still take up voices in the count below.
  std::erase_if(playing_, [](const Playing& sound) { return !sound.voice.IsPlaying(); });
  const Playing* weakest = nullptr;
  for (const Playing& sound : playing_) {
    if (sound.group != group) continue;
    --voices;
    // The strict comparison keeps the earlier of two equals, which is the older one.
    if (weakest == nullptr || sound.priority < weakest->priority) weakest = &sound;
  }
  if (voices > 0) return true;
  // With both voices of a group taken at priorities 5 and 7, a new sound of 5 replaces the first,
  // and one of 4 is refused. There is no weakest when the group has no voices at all.
  if (weakest == nullptr || weakest->priority > priority) return false;
  weakest->voice.Stop();
  return true;
}

void SoundComponent::StopAllLoadedSounds() {
  for (const Playing& sound : std::exchange(playing_, {})) sound.voice.Stop();
}

}  // namespace fh
