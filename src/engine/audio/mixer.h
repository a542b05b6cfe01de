// The sound device. Short sounds are decoded once and mixed on numbered tracks; a long one is streamed on a
// track of its own, so that it starts at once and loops without a gap.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace fh {

class Mixer {
 public:
  // Null when there is no device.
  static std::unique_ptr<Mixer> Open();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // The track, whatever played on it before; nothing when all are busy. Throws for a file that is no sound.
  std::optional<int> Play(const std::string& path, float volume, bool loop);
  bool IsPlaying(int track) const;
  void SetVolume(int track, float volume);
  void Stop(int track);
  void SetPaused(bool is_paused);

 private:
  Mixer() = default;

  std::optional<int> PlayStreamed(const std::string& path, float volume, bool loop);
  std::optional<int> PlayDecoded(const std::string& path, float volume, bool loop);

  std::map<std::string, Mix_Chunk*> decoded_;
  _Mix_Music* streamed_ = nullptr;
  bool is_paused_ = false;
  // Zero when SDL_mixer's device cannot be told.
  std::uint32_t device_ = 0;
};

}  // namespace fh
