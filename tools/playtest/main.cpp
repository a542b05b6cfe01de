/*
 * Runs the game as a program that reads one command a line and prints one JSON answer for each.
 * Main reads the options, and Play builds the driver, reports whether play has begun, and then
 * answers commands until the input ends or the game asks to quit. Exceptions that leave Play
 * become a last answer with "ok" false and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/command_line.h"
#include "engine/core/json.h"
#include "engine/core/number_text.h"
#include "engine/host/application.h"
#include "engine/platform/temporary_folder.h"
#include "engine/time/wall_clock.h"
#include "playtest/commands.h"

namespace fh {
namespace {

// Slower frames would be cut short by the engine.
constexpr int kLeastFps = 4;
constexpr int kMostFps = 1000;

// The flush of endl lets a program that waits for each answer before its next command go on.
void Print(const Value& answer) { std::cout << ToJson(answer) << std::endl; }

void Play(DriverOptions options) {
  // Declared before the driver, so that the folder outlives the game that keeps its profile there.
  std::optional<TemporaryFolder> temporary_profile;
  if (options.profile.empty()) options.profile = temporary_profile.emplace().Path();

  Driver driver(options);
  driver.Step();
  // Other scenes are not waited for, and report "playing" as false.
  const bool is_playing = options.scene == Options::kGameScene && driver.WaitForPlay();
  Print(Value::Map({{"ok", true}, {"playing", is_playing}}));
  // The quit request is tested first, so that no further line is waited for once the game has
  // ended.
  for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);) {
    if (!line.empty()) Print(RunCommand(driver, line));
  }
  driver.Quit();
  if (!Application::EndFailure().empty()) throw std::runtime_error(Application::EndFailure());
}

int Main(int count, char** arguments) {
  DriverOptions options;
  CommandLine command_line("playtest", "Plays Fieldhouse without a window, by commands from standard input.",
                           options);
  command_line.Add("--clock", "\"yyyy-MM-dd HH:mm:ss\"", "Where the wall clock starts",
                   [&](const std::string& text) {
                     options.clock = ParseWallClock(text);
                     return options.clock.has_value();
                   });
  const std::string fps_help = fmt::format("Frames for each game second, {} to {}", kLeastFps, kMostFps);
  command_line.Add("--fps", "N", fps_help, [&](const std::string& text) {
    // Text that is no number becomes 0, which the range check refuses.
    options.fps = ParseNumber<int>(text).value_or(0);
    return options.fps >= kLeastFps && options.fps <= kMostFps;
  });
  if (const auto exit_code = command_line.Parse(count, arguments)) return *exit_code;

  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    Print(Value::Map({{"ok", false}, {"error", error.what()}}));
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace fh

int main(int count, char** arguments) { return fh::Main(count, arguments); }
