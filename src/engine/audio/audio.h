// Audio plays sound assets as voices. Without an output all is silent and nothing fails: a voice then plays
// until the next frame, or until it is stopped if it loops.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace fh {

// One playing of a sound. It is a plain handle: dropping it stops nothing, and once the sound has ended its
// functions do nothing.
class Voice {
 public:
  Voice() = default;

  // Also true while all audio is paused.
  bool IsPlaying() const;
  // From 0 to 1.
  void SetVolume(float volume) const;
  void Stop() const;

 private:
  friend class Audio;

  explicit Voice(int id) : id_(id) {}

  int id_ = 0;
};

struct VoiceOptions {
  float volume = 1;
  bool loop = false;
};

class Audio {
 public:
  // Sends this run's sound to the device. False when there is none.
  static bool OpenOutput();

  // A missing or unreadable asset is logged as an error and gives a voice that does not play. A long asset
  // (music) is decoded as it plays, and ends the long one before it.
  static Voice Play(std::string_view asset, VoiceOptions options = {});

  // Holds every voice where it is, also those started meanwhile.
  static void SetPaused(bool is_paused);
  static bool IsPaused();
  // The same, for the main loop: the game is in the background.
  static void SetSuspended(bool is_suspended);

  // Tells the asset of every voice that starts.
  static Signal<const std::string&>& Started();
  static std::vector<std::string> PlayingAssets();

  // For the engine.
  static void Tick();
};

}  // namespace fh
