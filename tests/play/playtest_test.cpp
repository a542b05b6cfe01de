/*
 * Drives the game by text commands, first within this process through RunCommand and RunMonkey,
 * then through the playtest program run as a child. A command that fails says why in the "error"
 * field of its answer, and Run gives an empty text when there is none. Scene, assets and stored
 * progress are put in place before Launch or Start, so that the game begins from them. The
 * program's tests feed commands as its input and parse each line of its output as one JSON answer.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/child_process.h"
#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/game_test.h"
#include "playtest/commands.h"
#include "playtest/game_access.h"
#include "playtest/monkey.h"

namespace fh {
namespace {

using testing::HasSubstr;

// The driver on a scene of its own, with nothing but buttons.
class Playtest : public GameTest {
 protected:
  void SetUp() override {
    options.scene = profile / "Buttons.lua";
    // The scene has to be complete on disk before Launch: this temporary stream closes the file at
    // the end of its statement.
    std::ofstream(options.scene) << R"(
      local function button(name, x, y, more)
        local fields = more or {}
        fields[1] = "Button"
        return { name = name, pos = { x, y, 0 },
          components = { { "RectTransform", width = 100, height = 100 }, { "Image" }, fields },
          { name = name .. "Label", components = { { "RectTransform", width = 10, height = 10 } } } }
      end
      return { components = { { "RectTransform" }, { "Canvas" }, { "EventSystem" } },
        button("Item", -150, 0), button("Item", 0, 0),
        button("Under", 0, 200), button("Over", 20, 200),
        button("Grey", 0, -200, { interactable = false }),
        button("Far", 900, 0),
      })";
    Launch();
    Step();
    for (Button* button : RequireActive("Buttons").GetAllInChildren<Button>()) {
      // Two buttons are called Item, so the short path is kept, which tells Item from Item[2].
      button->Clicked().Subscribe(button,
                                  [this, button] { clicked.push_back(ShortPathOf(button->GetObject())); });
    }
  }

  // Its error; empty when it went well.
  std::string Run(std::string_view line) { return ValueOr(RunCommand(Game(), line)["error"], std::string()); }

  std::vector<std::string> clicked;
};

TEST_F(Playtest, PressesOnlyWhatAPlayerCould) {
  // Item without a number means the first of that name, and Item[2] the second. Holding a label
  // presses the button that it belongs to.
  for (const char* line : {"tap Item", "tap Buttons/Item[2]", "hold OverLabel 0.5", "press 290 280"}) {
    EXPECT_EQ(Run(line), "") << line;
  }
  // The middle of Under, at x 0, lies within Over, which spans x from -30 to 70 at the same height
  // and comes later among the siblings, so Over would get the tap.
  const std::pair<const char*, const char*> refusals[] = {{"tap Under", "Over would take the press"},
                                                          {"tap Grey", "disabled"},
                                                          {"tap Far", "off screen"},
                                                          {"tap Item[3]", "no active object"},
                                                          {"tap Over/Item", "no active"},
                                                          {"tap", "missing"},
                                                          {"wait -1", "not a number"},
                                                          {"wait nan", "not a number"},
                                                          {"dance", "no command"}};
  for (const auto& [line, error] : refusals) EXPECT_THAT(Run(line), HasSubstr(error)) << line;
  EventSystem::Instance()->SetEnabled(false);
  EXPECT_EQ(Run("tap Item"), "input is off");
  EXPECT_THAT(clicked, testing::ElementsAre("Item", "Item[2]", "Over", "Over"));
}

TEST_F(Playtest, BenchesUpdatesInTheTimeOfTheGamesThreadBesideTheWallsTime) {
  const Value answer = RunCommand(Game(), "bench 60");
  // A missing figure reads as -1, so the check for at least 0 fails when updateCpuMs is not in the
  // answer.
  const auto ms = [&](const char* name) { return ValueOr(answer[name], -1.0); };
  EXPECT_GE(ms("updateCpuMs"), 0);
  // A frame takes at least as long on the wall's clock as the thread runs in it, at the mean and at the 99th.
  EXPECT_LE(ms("updateCpuMs"), ms("updateMs") + 0.01);
  EXPECT_LE(ms("updateCpuP99Ms"), ms("updateP99Ms") + 0.01);
}

class PlaytestForms : public GameTest {};

TEST_F(PlaytestForms, ADialogTakesTheTextsOfKeysAndNothingElseDoes) {
  Start();
  const auto run = [&](std::string_view line) {
    return ValueOr(RunCommand(Game(), line)["error"], std::string());
  };
  EXPECT_THAT(run("open Tip NoSuchText"), HasSubstr("no text NoSuchText"));
  EXPECT_THAT(run("open Setting RateTitle"), HasSubstr("no texts"));
  EXPECT_THAT(OpenFormNames(), testing::Not(testing::Contains("Setting")));
  // The dash stands for no text, and the button whose place it takes stays hidden.
  EXPECT_EQ(run("open Sure RateTitle RateQuestion Confirm -"), "");
  EXPECT_EQ(FindActive("Sure/title")->Require<Text>().GetText(), Localization::Translate("RateTitle"));
  EXPECT_TRUE(IsShown("Sure/OnClickOK"));
  EXPECT_FALSE(IsShown("Sure/OnClickCanel"));
}

class Monkeys : public GameTest {};

TEST_F(Monkeys, NoticeWhenInputStaysOff) {
  Start();
  EventSystem::Instance()->GetObject().SetActive(false);
  EXPECT_EQ(RunMonkey(Game(), 40, 1).whyStuck, "input stayed off");
}

class Autoplay : public GameTest {};

// The game plays on an archery whose levels end below the venue's limit, but the next level that autoplay
// would weigh is not there: it says so.
TEST_F(Autoplay, NamesATableRowThatItLacks) {
  constexpr int kLastLevel = 30;
  // The table is cut down in a copy within the profile, so the shipped one stays whole for other
  // tests.
  options.assets = profile / "Assets";
  std::filesystem::copy(Assets::Folder(), options.assets, std::filesystem::copy_options::recursive);
  const std::string table = options.assets + "/GameMain/DataTables/ArrowBase.txt";
  std::string text;
  std::ifstream shipped(table);
  for (std::string line; std::getline(shipped, line);) {
    // Keeps the lines that start with # and, of the others, those whose number after the first
    // character is at most 30. On a line without a number stoi would throw.
    if (line.starts_with("#") || std::stoi(line.substr(1)) <= kLastLevel) text += line + "\n";
  }
  // Opening the table for writing empties it, so this waits until the loop has read it to the end.
  std::ofstream(table) << text;
  Stored().Arrow.m_Lv = kLastLevel;
  Start();
  EXPECT_THAT(ValueOr(RunCommand(Game(), "autoplay 60")["error"], std::string()),
              HasSubstr(fmt::format("table ArrowBase has no row {}", kLastLevel + 1)));
}

// Puts the program's path in front of the arguments. A bad exit code fails the test but the
// answers are still parsed, as ASSERT cannot be used in a function that returns a value.
std::vector<Value> AnswersOfPlaytest(std::vector<std::string> arguments, const std::string& commands) {
  arguments.insert(arguments.begin(), BuiltProgram("playtest"));
  ChildProcess playtest(arguments, {.input = commands});
  EXPECT_EQ(playtest.ExitCode(), 0) << playtest.Errors();
  std::vector<Value> answers;
  std::istringstream lines(playtest.Output());
  for (std::string line; std::getline(lines, line);) answers.push_back(ParseJson(line));
  return answers;
}

TEST(PlaytestProgram, AnswersEachLineAndRepeatsItselfForTheSameSeedAndClock) {
  const auto play = [] {
    return AnswersOfPlaytest({"--seed", "7", "--clock", "2025-02-28 23:59:50", "--fps", "20"},
                             "monkey 15\nno such command\nstate\nquit\nstate\n");
  };
  const std::vector<Value> answers = play();
  // Five answers: one at the start, then one each for monkey, the unknown command, state and quit.
  // The state after quit gets none.
  ASSERT_EQ(answers.size(), 5);
  EXPECT_EQ(ToJson(answers[0]), R"({"ok":true,"playing":true})");
  EXPECT_FALSE(answers[2]["ok"].AsBool());
  EXPECT_EQ(answers[3]["settings"].Members().size(), 38);
  EXPECT_EQ(ToJson(Value::List(play())), ToJson(Value::List(answers)));
}

TEST(PlaytestProgram, SavesAtTheEndOfInputAndGoesOnFromThereNextTime) {
  const TemporaryFolder profile;
  const auto played_seconds = [&](const std::string& commands) {
    const std::vector<Value> answers = AnswersOfPlaytest({"--profile", profile.Path()}, commands + "state\n");
    return answers.at(answers.size() - 1)["settings"]["Setting.Common"]["GameSeconds"].AsDouble();
  };
  const double first_run = played_seconds("wait 5\n");
  EXPECT_GE(first_run, 4);
  // Neither run is told to quit. A second run that began afresh would read near 0, more than 1
  // away from a first run of at least 4.
  EXPECT_NEAR(played_seconds(""), first_run, 1);
}

}  // namespace
}  // namespace fh
