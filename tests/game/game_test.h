// The fixture for tests of the real game: it runs without a window on a temporary profile, with a fixed seed
// and clock, and any error that the test did not expect fails it.
//
//   TEST_F(Lockers, ...) {
//     Stored().Locker.m_Lv = 5;   // what the game will load
//     Start();
//     Tap("HUDPanel/m_ShopBtn");
//     ASSERT_TRUE(WaitForForm("Shop"));
//     ExpectNoScreenProblems();
//   }
//
// A PATH is as in playtest/object_path.h. Input that a player could not give throws, which fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/temporary_folder.h"
#include "game/foundation/settings/saved_objects.h"
#include "game/presentation/forms/ui_form_id.h"
#include "playtest/driver.h"
#include "playtest/game_access.h"
#include "playtest/object_path.h"
#include "support/expected_errors.h"

namespace fh {

struct HostCall {
  std::string method;
  std::vector<std::string> args;
};

class GameTest : public testing::Test {
 protected:
  static constexpr double kPatience = 30;

  GameTest();
  ~GameTest() override;

  // The save that the next start loads; only while no game runs. On a new profile it is that of a player who
  // has just left, with every tutorial done.
  SavedObjects& Stored();
  // One entry of the profile, as it is: for a stored date, or for a broken save. Only while no game runs.
  void StoreText(const std::string& key, const std::string& text);
  // What the last save wrote; only while no game runs. Empty when there is no such text.
  std::string StoredText(const std::string& key);

  // Runs the game until play has begun. It throws when play does not begin.
  void Start();
  // The same on the profile as it is: on a new one, the very first run, with its tutorial.
  void StartAsIs();
  // Loads the first scene and steps no frame, for tests of start-up itself.
  void Launch();
  // As closing the window would.
  void Quit();
  // Ends the game without letting it save.
  void Kill();
  void Restart(double seconds_away = 0);

  Driver& Game();
  void Step(int frames = 1) { Game().Step(frames); }
  void Wait(double seconds) { Game().Wait(seconds); }
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience) {
    return Game().WaitUntil(condition, seconds);
  }
  void Away(double seconds) { Game().Away(seconds); }

  // These two wait a little for the object to be there and to come within reach, as a player would.
  void Tap(std::string_view path) { Hold(path, 0); }
  void Hold(std::string_view path, double seconds);
  void Back() { Game().Back(); }

  static bool IsShown(std::string_view path) { return FindActive(path) != nullptr; }
  // Until it is open and has had time to slide in.
  [[nodiscard]] bool WaitForForm(std::string_view name);

  // Looks at something in the venue and taps it, which must open that form.
  void Visit(std::string_view target, std::string_view form);

  // What the first text at or below that object shows.
  static std::string TextOf(std::string_view path);
  // Every text that the player can read now.
  static std::vector<std::string> TextsOnScreen();
  // No clipped or overlapping text, missing key or glyph, or button off screen.
  static void ExpectNoScreenProblems();

  // The lines of host.jsonl for one method, oldest first.
  std::vector<HostCall> HostCalls(std::string_view method) const;
  // The JSON payloads of the analytics events of that name, oldest first.
  std::vector<std::string> AnalyticsEvents(std::string_view name) const;

  ExpectedErrors errors;
  TemporaryFolder profile;
  // For the next start. When a game ends, `clock` is where its wall clock stood.
  DriverOptions options;
  // Whether the starter pack and the sign-in may pop up at the start of play.
  bool showsWelcomeForms = false;

 private:
  void WriteStored();
  static void DropWelcomeForms();

  std::unique_ptr<SavedObjects> stored_;
  std::optional<Driver> driver_;
};

}  // namespace fh
