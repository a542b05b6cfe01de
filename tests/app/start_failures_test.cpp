/*
 * Starts the real program with one thing wrong at a time and checks that it gives up in good
 * order. Each test spoils an option, a file, a variable or the profile, and ExpectRefusal then
 * runs the program as a child process and judges its end. The fixture supplies a valid save and
 * drivers that need no screen or sound, so the test's own change is the only obstacle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/child_process.h"
#include "engine/preferences/preference_file.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each of these keeps the real program from starting.
class StartFailure : public testing::Test {
 protected:
  StartFailure() {
    // A temporary, closed again at the end of the statement; left open, it would make the profile
    // count as in use.
    PreferenceFile(profile.Path()).Write({{"Setting.Common", "{}"}});
    setup.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
  }

  // One line, a plain exit, and the saved game as it was.
  void ExpectRefusal(std::vector<std::string> arguments, const std::string& complaint) {
    const std::string saved = ReadFile(file);
    arguments.insert(arguments.begin(), {BuiltProgram("fieldhouse"), "--profile", profile.Path()});
    ChildProcess game(arguments, setup);
    // A program that was ended by a signal, or runs on, gives no code and fails here too.
    EXPECT_THAT(game.ExitCode(), testing::Optional(testing::AnyOf(1, 2)));
    EXPECT_THAT(game.Errors(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    // EXPECT_TRUE keeps two binary files out of the message when they differ.
    EXPECT_TRUE(ReadFile(file) == saved) << "The saved game was changed";
  }

  TemporaryFolder profile;
  TemporaryFolder scratch;
  const std::string file = profile / "prefs.db";
  ChildProcess::Setup setup;
};

TEST_F(StartFailure, AnOptionThatIsUnknownOrMakesNoSense) {
  ExpectRefusal({"--turbo"}, "--turbo");
  // The tag expected here was not typed, so the complaint has to list the languages there are.
  ExpectRefusal({"--language", "xx"}, "zh-Hant");
  ExpectRefusal({"--size", "0x960"}, "--size");
  ExpectRefusal({"--size", "540"}, "--size");
  ExpectRefusal({"--seed", "-1"}, "--seed");
  // The folder is still empty, so it holds no assets.
  ExpectRefusal({"--assets", scratch.Path()}, "--assets");
}

TEST_F(StartFailure, ABrokenTemplate) {
  fs::create_directories(scratch / "GameMain/Scenes");
  std::ofstream(scratch / "GameMain/Scenes/Loading.lua")
      << R"(return { { name = "Sign", components = { { "Neon" } } } })";
  // The sound device is opened by then, and a machine without one must not bury the line in ALSA's own.
  setup.environment["SDL_AUDIODRIVER"] = "alsa";
  ExpectRefusal({"--assets", scratch.Path()}, "Scenes/Loading.lua");
}

TEST_F(StartFailure, AMissingFont) {
  // Names a cache but no folder of fonts, so none can be found.
  std::ofstream(scratch / "fonts.conf")
      << "<fontconfig><cachedir>" << scratch.Path() << "</cachedir></fontconfig>";
  setup.environment["FONTCONFIG_FILE"] = scratch / "fonts.conf";
  ExpectRefusal({}, "fonts-mplus");
}

TEST_F(StartFailure, NoGraphics) {
  setup.environment["SDL_VIDEODRIVER"] = "dummy";
  ExpectRefusal({}, "OpenGL ES 3");
}

TEST_F(StartFailure, NoDisplay) {
  using Setting = std::optional<std::string>;
  // An empty driver is no choice of one either, and a missing runtime folder must not add a line of its own.
  const std::pair<Setting, Setting> cases[] = {
      {std::nullopt, scratch.Path()}, {"", scratch.Path()}, {std::nullopt, std::nullopt}};
  for (const auto& [driver, runtime_folder] : cases) {
    // Replaces the fixture's environment, offscreen driver included, so a display has to be looked
    // for and neither variable names one.
    setup.environment = {{"SDL_VIDEODRIVER", driver},
                         {"DISPLAY", std::nullopt},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"XDG_RUNTIME_DIR", runtime_folder}};
    ExpectRefusal({}, "display");
  }
}

TEST_F(StartFailure, AProfileInUse) {
  // Stays open to the end of the test and so holds the profile.
  const PreferenceFile other_game(profile.Path());
  ExpectRefusal({}, "in use");
}

TEST_F(StartFailure, AProfileThatIsNoDatabase) {
  // Overwrites the fixture's save. The text must survive the refusal unchanged, as a real save
  // would.
  std::ofstream(file) << "Dear diary, today I mistook a file for a database.";
  ExpectRefusal({}, file + " is not a saved game");
}

TEST_F(StartFailure, AProfileThatCannotBeWritten) {
  // Root would otherwise write in spite of the permissions.
  setup.isUnprivileged = true;
  for (const std::string& path : {profile.Path(), file}) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    ExpectRefusal({}, path + " cannot be written");
    // Given back so that the second round tests the file alone and the folder can be cleared away
    // afterwards.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  }
}

}  // namespace
}  // namespace fh
