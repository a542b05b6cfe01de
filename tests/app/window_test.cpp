/*
 * Plays the game in a real X11 window on a virtual display and works it from outside with xdotool.
 * One test runs the main loop in its own process, with a probe that turns what a game notices into
 * lines; the others start the built program and follow it through its journal, its errors and its
 * exit code. Display, game and test run side by side, so results are mostly waited for with
 * Eventually and not read at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/child_process.h"
#include "app/main_loop.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/objects/component.h"
#include "engine/preferences/preference_file.h"
#include "support/environment_variable.h"
#include "support/expected_errors.h"

namespace fh {
namespace {

using namespace std::chrono_literals;

// A display of the test's own, with a hand on its mouse and keyboard.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Xvfb picks a free display and writes its number once it is ready for clients. The line break
    // shows that the number is complete: "99" and a line end give ":99".
    ASSERT_TRUE(Eventually([&] { return server_.Output().ends_with('\n'); })) << server_.Errors();
    display_.emplace("DISPLAY", ":" + std::to_string(std::stoi(server_.Output())));
  }

  // One xdotool command; "%1" in it is the game's window.
  static void Do(std::vector<std::string> command) {
    // The search waits until the window exists, and the commands chained after it work on what it
    // found.
    command.insert(command.begin(), {"xdotool", "search", "--sync", "--name", "^Fieldhouse$"});
    Run(std::move(command));
  }
  // The windows that are shown. The box that a failing game shows its message in has a title that xdotool
  // cannot read, and no class.
  static std::vector<std::string> ShownWindows() {
    ChildProcess xdotool({"xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--class", ""}, {});
    // Only waits for the end. The code is left alone, since xdotool also reports failure when it
    // finds no window.
    xdotool.ExitCode();
    std::vector<std::string> windows;
    std::istringstream lines(xdotool.Output());
    for (std::string line; std::getline(lines, line);) windows.push_back(line);
    return windows;
  }
  // As its player would: the one window that was not there before.
  static void CloseMessageBox(const std::vector<std::string>& before) {
    // The box is known only by being new, so `before` must be taken while it is not yet up.
    std::string box;
    ASSERT_TRUE(Eventually([&] {
      for (const std::string& window : ShownWindows()) {
        if (std::ranges::find(before, window) == before.end()) box = window;
      }
      return !box.empty();
    }));
    // No window manager runs on this display to give the box the focus, and without it the key
    // would not arrive.
    Run({"xdotool", "windowfocus", "--sync", box, "key", "Return"});
  }

 private:
  static void Run(const std::vector<std::string>& command) {
    ChildProcess xdotool(command, {});
    EXPECT_EQ(xdotool.ExitCode(), 0) << xdotool.Errors();
  }

 protected:
  TemporaryFolder profile;

 private:
  // Declared before the variables, so the display is killed only after they are destroyed.
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x1000x24"}, {}};
  std::optional<EnvironmentVariable> display_;
  EnvironmentVariable video_{"SDL_VIDEODRIVER", "x11"};
  EnvironmentVariable audio_{"SDL_AUDIODRIVER", "none"};
};

// What a game would notice, as lines that another thread can wait for.
struct Noticed {
  void Add(std::string line) {
    const std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  // Takes the line out, so the same line can be waited for again. Lines that came earlier count
  // too, and their order is not checked.
  bool Comes(const std::string& line) {
    return Eventually([&] {
      const std::lock_guard lock(mutex);
      return std::erase(lines, line) > 0;
    });
  }

  std::mutex mutex;
  std::vector<std::string> lines;
  // Atomic because the game's thread and the player's thread both use them without the lock.
  std::atomic<int> frames = 0;
  std::atomic<bool> wantsQuit = false;
};

class WindowProbe : public Component {
 public:
  // The component is created from its name in the template, so nothing can be handed to it. This
  // must be set before play begins.
  inline static Noticed* noticed = nullptr;

  void Update() override {
    ++noticed->frames;
    // The old size starts at zero, so the first frame reports the window's opening size too.
    if (std::exchange(size_, Screen::Size()) != Screen::Size())
      noticed->Add(fmt::format("size {} {}", size_.x, size_.y));
    for (const Touch& touch : Input::Touches()) {
      // Drops the fraction, so the lines hold whole pixels.
      const glm::ivec2 pixel = touch.position;
      if (touch.phase == TouchPhase::Began) noticed->Add(fmt::format("down {} {}", pixel.x, pixel.y));
      if (touch.phase == TouchPhase::Ended) noticed->Add(fmt::format("up {} {}", pixel.x, pixel.y));
    }
    if (Input::Wheel() != 0) noticed->Add(fmt::format("wheel {}", Input::Wheel()));
    if (Input::WasPressed(Key::Back)) noticed->Add("back");
    if (noticed->wantsQuit) Application::Quit();
  }
  void OnAppPause(bool is_paused) override { noticed->Add(is_paused ? "paused" : "resumed"); }
  void OnAppQuit() override { noticed->Add("quit"); }

 private:
  Vec2 size_{};
};

TEST_F(RealWindow, MouseKeysSizeAndMinimisingReachTheGame) {
  const ExpectedErrors errors;
  Noticed noticed;
  WindowProbe::noticed = &noticed;
  ComponentTypes::AddAs<WindowProbe>("WindowProbe");
  std::ofstream(profile / "Probe.lua") << R"(return { components = { { "WindowProbe" } } })";

  // A failed ASSERT leaves only this lambda, and the thread that calls it then still asks the game
  // to quit.
  const auto play = [&] {
    ASSERT_TRUE(noticed.Comes("size 240 320"));
    Do({"windowsize", "%1", "300", "400"});
    ASSERT_TRUE(noticed.Comes("size 300 400"));

    Do({"windowfocus", "--sync", "%1", "mousemove", "--window", "%1", "10", "20", "sleep", "0.5"});
    // X11 reports a turn of the wheel upwards as a click of button 4.
    Do({"mousedown", "1", "mousemove", "--window", "%1", "50", "390", "mouseup", "1", "click", "4"});
    // The game counts y from the bottom: 20 from the top of 400 is 400 - 1 - 20 = 379, and 390
    // gives 9.
    ASSERT_TRUE(noticed.Comes("down 10 379"));
    ASSERT_TRUE(noticed.Comes("up 50 9"));
    ASSERT_TRUE(noticed.Comes("wheel 1"));
    // Window 0 is the one in focus. Without it xdotool would send a synthetic event to the window
    // it found, not a key press.
    Do({"key", "--window", "0", "Escape"});
    ASSERT_TRUE(noticed.Comes("back"));

    // Stands for minimising, which would need a window manager.
    Do({"windowunmap", "%1"});
    ASSERT_TRUE(noticed.Comes("paused"));
    // Read after the pause was noticed, so not one more frame may follow.
    const int frames_at_pause = noticed.frames;
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(noticed.frames, frames_at_pause);
    Do({"windowmap", "%1"});
    ASSERT_TRUE(noticed.Comes("resumed"));

    const int frames_before = noticed.frames;
    const auto before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1s);
    const int frames = noticed.frames - frames_before;
    // Divides by the time that really passed, as a sleep can run over: 70 frames in 1.1 seconds
    // are 63.6 a second, and pass.
    EXPECT_LT(frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 65);
  };
  // The player needs a thread of its own, because PlayInWindow keeps this one until the game
  // quits. It is joined before `noticed` goes.
  const std::jthread player([&] {
    play();
    noticed.wantsQuit = true;
  });
  PlayInWindow({.profile = profile.Path(), .width = 240, .height = 320, .scene = profile / "Probe.lua"});
  ASSERT_TRUE(noticed.Comes("quit"));
}

class RealGame : public RealWindow {
 protected:
  void Start() {
    // A journal from an earlier start on the same profile already holds the line that is waited
    // for below.
    std::filesystem::remove(profile / "host.jsonl");
    game.emplace(std::vector<std::string>{BuiltProgram("fieldhouse"), "--profile", profile.Path(), "--size",
                                          "240x320"},
                 ChildProcess::Setup{});
    ASSERT_TRUE(Reports("gt_init_info")) << game->Errors();
  }

  bool Reports(std::string_view text) const {
    // Reads the whole journal again at each try, so it also finds what was written before the
    // call.
    return Eventually([&] { return ReadFile(profile / "host.jsonl").find(text) != std::string::npos; });
  }

  std::optional<ChildProcess> game;
};

TEST_F(RealGame, SavesAndEndsCleanlyOnEveryStopSignal) {
  // SIGHUP is the terminal that started it closing.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Without the save of the round before, the one found below must come from this run.
    std::filesystem::remove(profile / "prefs.db");
    // A failed ASSERT in Start leaves only Start; this makes the test stop as well.
    ASSERT_NO_FATAL_FAILURE(Start());
    game->Signal(signal);
    EXPECT_EQ(game->ExitCode(), 0);
    EXPECT_THAT(game->Errors(), testing::Not(testing::HasSubstr("error")));
    // Opened only after the game has ended, since a running one holds the profile.
    EXPECT_TRUE(PreferenceFile(profile.Path()).ReadAll().contains("Setting.Common"));
  }
}

TEST_F(RealGame, ClicksInItsWindowTakeANewPlayerThroughTheFirstStepOfTheTutorial) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_THAT(ReadFile(profile / "host.jsonl"), testing::Not(testing::HasSubstr(R"(["guide",)")));
  // The coach speaks in a bubble at the bottom: a first click finishes her sentence, a second her step.
  EXPECT_TRUE(Eventually([&] {
    // Clicks anew in each round until the step is reported, so the test needs no exact moment for
    // either click.
    Do({"mousemove", "--window", "%1", "120", "240", "click", "1", "sleep", "0.5"});
    return ReadFile(profile / "host.jsonl").find(R"(["guide",)") != std::string::npos;
  }));
  game->Signal(SIGTERM);
  EXPECT_EQ(game->ExitCode(), 0);
}

TEST_F(RealGame, UsesNoProcessorWhileMinimisedAndStillHearsASignal) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Do({"windowunmap", "--sync", "%1"});
  // Drawing in software takes more than a whole core. What is left here is the sound device's own thread.
  constexpr double kIdleShareOfACore = 0.15;
  // One quiet second is enough, and the game may take some tries to settle: the share allows 150
  // milliseconds of work in a second.
  EXPECT_TRUE(Eventually([&] {
    const double before = game->CpuSeconds();
    std::this_thread::sleep_for(1s);
    return game->CpuSeconds() - before < kIdleShareOfACore;
  }));
  // The game must wake for this although it is still minimised.
  game->Signal(SIGTERM);
  EXPECT_EQ(game->ExitCode(), 0);
}

// Started from a desktop's menu, a game has no terminal to say why it cannot start in.
TEST_F(RealWindow, AGameThatCannotStartSaysWhyInABoxToo) {
  const PreferenceFile other_game(profile.Path());
  // Taken before the game starts, so that its box is the only new window.
  const std::vector<std::string> before = ShownWindows();
  ChildProcess game({BuiltProgram("fieldhouse"), "--profile", profile.Path()}, {});
  CloseMessageBox(before);
  EXPECT_EQ(game.ExitCode(), 1);
  EXPECT_THAT(game.Errors(), testing::HasSubstr("is in use by another running game"));
  EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
}

TEST_F(RealGame, WhenItsLastSaveFailsItSaysSoAndEndsAsAFailure) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The game's own window must be in this list, or it would be taken for the box.
  const std::vector<std::string> game_windows = ShownWindows();
  sqlite3* other = nullptr;
  sqlite3_open((profile / "prefs.db").c_str(), &other);
  // Locks the database against the game's last save. The lock holds until the connection is closed
  // at the end.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  game->Signal(SIGTERM);
  CloseMessageBox(game_windows);
  EXPECT_EQ(game->ExitCode(), 1);
  EXPECT_THAT(game->Errors(), testing::HasSubstr("fieldhouse: The game could not be saved as it quit"));
  sqlite3_close(other);
}

TEST_F(RealGame, TakesASleepingMachineForAnAbsence) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // A stopped process runs no code while the clock goes on, much as on a sleeping machine.
  game->Signal(SIGSTOP);
  std::this_thread::sleep_for(6s);
  game->Signal(SIGCONT);
  // The gap of six seconds must count as leaving the game, which shows in the journal as a
  // notification being scheduled.
  EXPECT_TRUE(Reports("ScheduleNotification"));
}

}  // namespace
}  // namespace fh
