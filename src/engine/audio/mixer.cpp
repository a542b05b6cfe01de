#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace fh {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kDecodedTracks = 32;
constexpr int kStreamedTrack = kDecodedTracks;
// About fifteen seconds of MP3.
constexpr std::uintmax_t kLargestDecodedFile = 256 * 1024;
constexpr int kForever = -1;
// SDL_mixer keeps its device's number to itself. It is the first number SDL gives a program that opens no
// other device, and this one opens none.
constexpr SDL_AudioDeviceID kMixersDevice = 2;

// Without a sound card, ALSA writes a page of its own errors while SDL looks for a device, and the game's
// one line about what really went wrong would be lost in it. Having no device is silence, not an error.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  if (auto* set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set_handler(IgnoreAlsaError);
  }
}

// A short sound started while the mixer is paused starts paused, with no buffer mixed in between.
class HeldDevice {
 public:
  explicit HeldDevice(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  HeldDevice(const HeldDevice&) = delete;
  HeldDevice& operator=(const HeldDevice&) = delete;
  ~HeldDevice() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // The assets' own format, so that a loop's seam never passes through a resampler.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kDecodedTracks);
  // SDL_mixer marks a paused track with the time since SDL started, and time zero with nothing, so what is
  // paused in SDL's first millisecond would go on playing.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  auto mixer = std::unique_ptr<Mixer>(new Mixer);
  if (SDL_GetAudioDeviceStatus(kMixersDevice) != SDL_AUDIO_STOPPED) mixer->device_ = kMixersDevice;
  return mixer;
}

Mixer::~Mixer() {
  Mix_FreeMusic(streamed_);
  for (const auto& [path, chunk] : decoded_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Mixer::Play(const std::string& path, float volume, bool loop) {
  return std::filesystem::file_size(path) > kLargestDecodedFile ? PlayStreamed(path, volume, loop)
                                                                : PlayDecoded(path, volume, loop);
}

std::optional<int> Mixer::PlayStreamed(const std::string& path, float volume, bool loop) {
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music == nullptr) throw std::runtime_error(Mix_GetError());
  Mix_FreeMusic(streamed_);
  streamed_ = music;
  SetVolume(kStreamedTrack, volume);
  // A buffer of music may be mixed before the pause. The device is not held here: while a fade ends,
  // SDL_mixer lets go of it once and waits, and a hold of ours would keep it taken.
  if (Mix_PlayMusic(music, loop ? kForever : 1) != 0) throw std::runtime_error(Mix_GetError());
  if (is_paused_) Mix_PauseMusic();
  return kStreamedTrack;
}

std::optional<int> Mixer::PlayDecoded(const std::string& path, float volume, bool loop) {
  Mix_Chunk*& chunk = decoded_[path];
  if (chunk == nullptr) chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) throw std::runtime_error(Mix_GetError());
  const HeldDevice held(device_);
  const int track = Mix_GroupAvailable(-1);
  if (track < 0) return std::nullopt;
  SetVolume(track, volume);
  Mix_PlayChannel(track, chunk, loop ? kForever : 0);
  if (is_paused_) Mix_Pause(track);
  return track;
}

bool Mixer::IsPlaying(int track) const {
  return (track == kStreamedTrack ? Mix_PlayingMusic() : Mix_Playing(track)) != 0;
}

void Mixer::SetVolume(int track, float volume) {
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  track == kStreamedTrack ? Mix_VolumeMusic(level) : Mix_Volume(track, level);
}

void Mixer::Stop(int track) { track == kStreamedTrack ? Mix_HaltMusic() : Mix_HaltChannel(track); }

void Mixer::SetPaused(bool is_paused) {
  is_paused_ = is_paused;
  if (is_paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace fh
