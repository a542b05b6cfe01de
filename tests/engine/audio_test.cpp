/*
 * Plays real sound files through the audio output and watches the voices that come back. Tests
 * choose a driver with OpenDevice, then either step the engine or wait in real time with
 * EndsWithin. Expected errors are announced before the call that raises them.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/environment_variable.h"

namespace fh {
namespace {

using namespace std::chrono_literals;

constexpr char kClick[] = "Assets/GameMain/Sounds/Click.mp3";
constexpr char kMusic[] = "Assets/GameMain/Sounds/JingleBells.mp3";
constexpr char kOtherMusic[] = "Assets/GameMain/Sounds/BGM.mp3";

class Sounds : public EngineTest {
 protected:
  static bool OpenDevice(const char* driver) {
    // The driver's name has to be in the environment while the output opens.
    const EnvironmentVariable chosen("SDL_AUDIODRIVER", driver);
    return Audio::OpenOutput();
  }

  // A device plays in real time.
  bool EndsWithin(Voice voice, std::chrono::milliseconds patience) {
    // Sleeps in slices of 10 ms, so 400 ms means at most 40 rounds, and returns early once the
    // voice ends. The step in each round lets the engine notice what the device has finished.
    for (; voice.IsPlaying() && patience > 0ms; patience -= 10ms) {
      std::this_thread::sleep_for(10ms);
      Step();
    }
    return !voice.IsPlaying();
  }
};

TEST_F(Sounds, WithoutADeviceOnlyLoopsLastAndAMissingFileIsStillAnError) {
  // With no output, a single sound counts as playing until the next step, while a loop goes on.
  EXPECT_FALSE(OpenDevice("no-such-driver"));
  const Voice click = Audio::Play(kClick);
  const Voice music = Audio::Play(kMusic, {.loop = true});
  EXPECT_TRUE(click.IsPlaying());
  Step();
  EXPECT_FALSE(click.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());

  errors.Expect("Sounds/Nothing.mp3");
  EXPECT_FALSE(Audio::Play("Assets/GameMain/Sounds/Nothing.mp3").IsPlaying());
}

TEST_F(Sounds, APauseHoldsAVoiceAndAnEndedVoiceCannotStopItsSuccessor) {
  ASSERT_TRUE(OpenDevice("dummy"));
  Audio::SetPaused(true);
  const Voice click = Audio::Play(kClick);
  // The click must outlast the wait only because of the pause.
  EXPECT_FALSE(EndsWithin(click, 400ms));
  Audio::SetPaused(false);
  // The 20 seconds are just a limit, as the wait stops when the click does.
  ASSERT_TRUE(EndsWithin(click, 20s));

  const Voice successor = Audio::Play(kClick, {.loop = true});
  // This handle belongs to a voice that has ended, so stopping it must leave the newer voice
  // alone, although both play the same file.
  click.Stop();
  EXPECT_FALSE(EndsWithin(successor, 400ms));
}

TEST_F(Sounds, MusicEndsTheMusicBeforeItAndAFileThatIsNoSoundIsAnError) {
  ASSERT_TRUE(OpenDevice("dummy"));
  const Voice first = Audio::Play(kMusic, {.loop = true});
  // Starting this music ends the first, so the Stop below comes too late to matter and must not
  // touch the new one.
  Audio::Play(kOtherMusic, {.loop = true});
  first.Stop();
  errors.Expect("links.json cannot be played");
  Audio::Play("Assets/GameMain/links.json");
  Step();
  EXPECT_THAT(Audio::PlayingAssets(), testing::ElementsAre(kOtherMusic));
}

TEST_F(Sounds, ASourceFallsSilentWithItsObject) {
  // Doubled braces come out of the formatter as single ones, leaving one placeholder for the clip.
  Object& speaker = Load(fmt::format(
      R"(return {{ components = {{ {{ "AudioSource", clip = "{}", loop = true }} }} }})", kClick));
  speaker.Require<AudioSource>().Play();
  Step();
  EXPECT_THAT(Audio::PlayingAssets(), testing::ElementsAre(kClick));
  // The clip loops, so only the loss of its object can silence it.
  speaker.Destroy();
  Step();
  EXPECT_THAT(Audio::PlayingAssets(), testing::IsEmpty());
}

}  // namespace
}  // namespace fh
