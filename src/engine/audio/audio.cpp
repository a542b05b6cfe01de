/*
 * Keeps a table of playing voices by id, over a mixer that may be absent. A Voice holds just an
 * id, and each of its calls looks that id up, so a stale handle finds nothing. Tick drops the
 * voices that have ended; until then they count as playing.
 */
#include "engine/audio/audio.h"

#include <map>

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace fh {
namespace {

struct Playing {
  std::string asset;
  bool loops = false;
  // Nothing for a silent voice.
  std::optional<int> track;
};

struct Voices {
  std::unique_ptr<Mixer> mixer;
  std::map<int, Playing> playing;
  Signal<const std::string&> started;
  int lastId = 0;
  bool isPaused = false;
  bool isSuspended = false;
};

RunState<Voices> voices;

void RefreshPause() {
  // Two separate flags, so that returning from the background does not undo a pause the game asked
  // for.
  if (voices->mixer) voices->mixer->SetPaused(voices->isPaused || voices->isSuspended);
}

// A track is only ever set by a mixer, so callers that get one may use the mixer unchecked.
std::optional<int> TrackOf(int id) {
  const auto voice = voices->playing.find(id);
  return voice == voices->playing.end() ? std::nullopt : voice->second.track;
}

}  // namespace

bool Voice::IsPlaying() const { return voices->playing.contains(id_); }

void Voice::SetVolume(float volume) const {
  if (const auto track = TrackOf(id_)) voices->mixer->SetVolume(*track, volume);
}

void Voice::Stop() const {
  if (const auto track = TrackOf(id_)) voices->mixer->Stop(*track);
  voices->playing.erase(id_);
}

bool Audio::OpenOutput() {
  if (!voices->mixer) voices->mixer = Mixer::Open();
  RefreshPause();
  return voices->mixer != nullptr;
}

Voice Audio::Play(std::string_view asset, VoiceOptions options) {
  Playing voice{std::string(asset), options.loop};
  try {
    if (!Assets::Exists(asset)) throw std::runtime_error("there is no such file");
    if (voices->mixer) voice.track = voices->mixer->Play(Assets::PathOf(asset), options.volume, options.loop);
  } catch (const std::runtime_error& error) {
    Log::Error("The sound {} cannot be played: {}", asset, error.what());
    return {};
  }
  if (voice.track) {
    // The mixer has handed out this track again, so the voice that had it is over. Left in the
    // table, its old handle would steer the new sound.
    std::erase_if(voices->playing, [&](const auto& other) { return other.second.track == voice.track; });
  }
  // Ids start at 1, so a default Voice, with id 0, never matches an entry.
  const int id = ++voices->lastId;
  voices->playing[id] = voice;
  // Emitted after the voice is in the table, so listeners find it there; the name comes from the
  // local copy, which outlasts a removal.
  voices->started.Emit(voice.asset);
  return Voice(id);
}

void Audio::SetPaused(bool is_paused) {
  voices->isPaused = is_paused;
  RefreshPause();
}

bool Audio::IsPaused() { return voices->isPaused; }

void Audio::SetSuspended(bool is_suspended) {
  voices->isSuspended = is_suspended;
  RefreshPause();
}

Signal<const std::string&>& Audio::Started() { return voices->started; }

std::vector<std::string> Audio::PlayingAssets() {
  std::vector<std::string> assets;
  for (const auto& [id, voice] : voices->playing) assets.push_back(voice.asset);
  return assets;
}

void Audio::Tick() {
  std::erase_if(voices->playing, [](const auto& entry) {
    const Playing& voice = entry.second;
    // A silent voice has no track to ask: a looping one stays until stopped, another goes at the
    // first tick that is not paused.
    return voice.track ? !voices->mixer->IsPlaying(*voice.track) : !voice.loops && !voices->isPaused;
  });
}

}  // namespace fh
