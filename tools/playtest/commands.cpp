/*
 * Each text command becomes a call on the Driver or the playtest helpers, and its result becomes a
 * map. RunCommand takes the first word, finds its entry in kCommands and hands the remaining words
 * to that entry's function, which consumes them from left to right and returns the members of the
 * answer. Errors travel as exceptions up to RunCommand, which alone adds "ok" and turns a failure
 * into an answer. Commands keep no state of their own between calls; what lasts is in the driver
 * and the game.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/application.h"
#include "engine/objects/world.h"
#include "engine/templates/templates.h"
#include "engine/ui/inspection.h"
#include "playtest/arguments.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/autoplay/venue_flow.h"
#include "playtest/game_access.h"
#include "playtest/guide.h"
#include "playtest/measures.h"
#include "playtest/monkey.h"
#include "playtest/object_path.h"
#include "playtest/stage.h"

namespace fh {
namespace {

using Answer = std::vector<Value::Member>;

// In seconds, and used in both directions by Away.
constexpr double kLongestAbsence = 1e10;
constexpr int kMostFrames = 10'000'000;
constexpr int kUsualTreeDepth = 3;
// For a form to load and slide in.
constexpr double kFormSeconds = 1;

Value ListOf(const std::vector<std::string>& texts) { return Value::List({texts.begin(), texts.end()}); }

Value ListOf(const std::vector<ScreenItem>& items) {
  std::vector<Value> list;
  for (const ScreenItem& item : items) {
    list.push_back(
        Value::Map({{"path", ShortPathOf(*item.object)}, {"text", item.text}, {"enabled", item.enabled}}));
  }
  return Value::List(std::move(list));
}

// Four decimals keep answers short: 0.123456 becomes 0.1235.
double Rounded(double figure) { return std::round(figure * 1e4) / 1e4; }

// Commands count pixels as a picture does, from the top left.
Vec2 TakePoint(Arguments& arguments) {
  // Each Float() consumes a word, so X has to be taken before Y. On a screen 1080 high, a Y of 100
  // becomes 980, since the engine counts from the bottom.
  const float x = arguments.Float();
  return {x, Screen::Size().y - arguments.Float()};
}

Answer AnswerOf(DrawStats drawn) { return {{"draws", drawn.draws}, {"triangles", drawn.triangles}}; }

Answer Wait(Driver& driver, Arguments& arguments) {
  driver.Wait(arguments.Seconds());
  return {};
}

Answer Tap(Driver& driver, Arguments& arguments) {
  // Rest and not Word, so that a path may contain spaces.
  driver.Tap(arguments.Rest());
  return {};
}

Answer Hold(Driver& driver, Arguments& arguments) {
  // The path must be a single word here, because the seconds follow it.
  const std::string path = arguments.Word();
  driver.Hold(path, arguments.Seconds());
  return {};
}

Answer Press(Driver& driver, Arguments& arguments) {
  driver.PressAt(TakePoint(arguments));
  return {};
}

Answer Drag(Driver& driver, Arguments& arguments) {
  // Read in its own statement: C++ does not fix the order in which a call's arguments are
  // evaluated, so two reads inside one call could swap the points. Pinch and Hold do the same.
  const Vec2 from = TakePoint(arguments);
  driver.Drag(from, TakePoint(arguments));
  return {};
}

Answer Pinch(Driver& driver, Arguments& arguments) {
  const float from = arguments.Float();
  driver.Pinch(from, arguments.Float());
  return {};
}

Answer Wheel(Driver& driver, Arguments& arguments) {
  driver.TurnWheel(arguments.Float());
  return {};
}

Answer Back(Driver& driver, Arguments&) {
  driver.Back();
  return {};
}

Answer Type(Driver& driver, Arguments& arguments) {
  driver.Type(arguments.Rest());
  return {};
}

Answer Look(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word();
  // Without a distance the driver keeps the one that the camera has.
  driver.Look(path, arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Distance()));
  return {};
}

Answer Away(Driver& driver, Arguments& arguments) {
  // A negative number sets the game's clock back, as a player who changes the device's time would.
  driver.Away(arguments.Number(-kLongestAbsence, kLongestAbsence));
  return {};
}

Answer Ads(Driver& driver, Arguments& arguments) {
  static const std::map<std::string, VideoMode> kModes{{"ready", VideoMode::Succeed},
                                                       {"fail", VideoMode::Fail},
                                                       {"none", VideoMode::NoneLoaded},
                                                       {"card", VideoMode::SponsorBreak}};
  const auto mode = kModes.find(arguments.Word());
  // An unknown word fails before the mode is touched, so the former one stays.
  if (mode == kModes.end()) throw PlaytestError("there is no such way to answer videos");
  driver.SetVideoMode(mode->second);
  return {};
}

Answer ReadScreen(Driver&, Arguments&) {
  const ScreenReport screen = InspectScreen();
  return {{"forms", ListOf(OpenFormNames())},
          {"texts", ListOf(screen.texts)},
          {"buttons", ListOf(screen.buttons)},
          {"problems", ListOf(screen.problems)}};
}

Answer State(Driver&, Arguments&) {
  // "income" is the estimate that autoplay shops by, placed beside the game's own figure so that
  // the two can be compared.
  return {{"settings", SavedState()},
          {"minuteProfit", MinuteProfit()},
          {"income", VenueFlow::Current().Income()}};
}

Answer Stats(Driver&, Arguments&) {
  return {{"people", ShownPeopleCount()},        {"entities", ShownEntityCount()},
          {"errors", Log::ErrorCount()},         {"rssMb", Rounded(ResidentMegabytes())},
          {"preparing", IsPreparingTemplates()}, {"builtAtOnce", Templates::BuiltAtOnce()}};
}

Answer Shot(Driver& driver, Arguments& arguments) { return AnswerOf(TakeShot(driver, arguments.Rest())); }

Answer Bench(Driver& driver, Arguments& arguments) {
  const int frames = arguments.Number(1, kMostFrames);
  // Must be asked before Word() below uses up the argument.
  const bool draws = !arguments.IsEmpty();
  if (draws && arguments.Word() != "draw") throw PlaytestError("only 'draw' may follow the frames");
  const Benchmark result = RunBenchmark(driver, frames, draws);
  // Without drawing, the draw counts and the draw time are left out of the answer, not given as
  // zero.
  Answer answer = draws ? AnswerOf(result.drawn) : Answer();
  if (draws) answer.emplace_back("drawMs", Rounded(result.drawMs));
  answer.emplace_back("updateMs", Rounded(result.updateMs));
  answer.emplace_back("updateP99Ms", Rounded(result.updateP99Ms));
  answer.emplace_back("updateMaxMs", Rounded(result.updateMaxMs));
  answer.emplace_back("updateCpuMs", Rounded(result.updateCpuMs));
  answer.emplace_back("updateCpuP99Ms", Rounded(result.updateCpuP99Ms));
  answer.emplace_back("updateCpuMaxMs", Rounded(result.updateCpuMaxMs));
  return answer;
}

Answer Autoplay(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Seconds();
  bool takes_videos = false;
  // Videos are declined unless the word is there; any other word is an error and not ignored.
  if (!arguments.IsEmpty()) {
    if (arguments.Word() != "videos") throw PlaytestError("autoplay takes videos or declines them, no more");
    takes_videos = true;
  }
  const AutoplayReport report = RunAutoplay(driver, seconds, {}, takes_videos);
  // Appends to members that may already exist, which lets a stretch's row begin with its own
  // "seconds" and go on with the times held back. in_whole_seconds starts from nothing and wraps
  // the result in a map.
  const auto whole_seconds = [](Answer& members, const auto& times) {
    for (const auto& [name, seconds] : times) members.push_back({name, std::round(seconds)});
  };
  const auto in_whole_seconds = [&](const auto& times) {
    Answer members;
    whole_seconds(members, times);
    return Value::Map(std::move(members));
  };
  Answer levels;
  // One member for each rebirth level, holding a list of its stretches in order. The number
  // becomes text because a map's keys are names.
  for (const auto& [rebirth, stretches] : report.stretches) {
    std::vector<Value> rows;
    for (const AutoplayReport::Stretch& stretch : stretches) {
      Answer row{{"seconds", std::round(stretch.seconds)}};
      whole_seconds(row, stretch.heldBack);
      rows.push_back(Value::Map(std::move(row)));
    }
    levels.push_back({std::to_string(rebirth), Value::List(std::move(rows))});
  }
  Answer videos;
  for (const auto& [form, count] : report.videos) videos.push_back({form, count});
  std::vector<Value> claims;
  // A claim is a bare list, so its order is its meaning: task, second, income.
  for (const AutoplayReport::Claim& claim : report.claims)
    claims.push_back(Value::List({claim.task, std::round(claim.second), claim.income}));
  std::vector<Value> windfalls;
  for (const AutoplayReport::Windfall& windfall : report.windfalls) {
    // Also read by position: form, second, gold, income, price of the next goal. Changing the
    // order changes the answer's format.
    windfalls.push_back(Value::List(
        {windfall.form, std::round(windfall.second), windfall.gold, windfall.income, windfall.nextPrice}));
  }
  Answer summary;
  // The list above gives each windfall; this one gives a single entry for each form, with the
  // extremes over all of its windfalls.
  for (const auto& [form, paid] : SummarizeWindfalls(report.windfalls)) {
    summary.push_back({form, Value::Map({{"count", paid.count},
                                         {"fewestMinutes", Rounded(paid.fewestMinutes)},
                                         {"mostMinutes", Rounded(paid.mostMinutes)},
                                         {"largestShare", Rounded(paid.largestShare)}})});
  }
  return {{"milestones", in_whole_seconds(report.milestones)},
          {"longestWait", std::round(report.longestWait)},
          {"longestFirstWait", std::round(report.longestFirstWait)},
          {"heldBack", Value::Map(std::move(levels))},
          {"mostPeople", report.mostPeople},
          {"videos", Value::Map(std::move(videos))},
          {"claims", Value::List(std::move(claims))},
          {"windfalls", Value::List(std::move(windfalls))},
          {"windfallSummary", Value::Map(std::move(summary))}};
}

Answer Monkey(Driver& driver, Arguments& arguments) {
  // The last argument is drawn at random for each run.
  const MonkeyReport report = RunMonkey(driver, arguments.Seconds(), Random::Int(0, INT_MAX));
  // The run counts as stuck exactly when a reason was given.
  return {{"stuck", !report.whyStuck.empty()}, {"why", report.whyStuck}, {"actions", report.actions}};
}

Answer Guide(Driver& driver, Arguments& arguments) {
  // With no number the guide is followed for as long as there is a hand to follow. With 0 nothing
  // is done and only the present position is reported.
  int steps_left = arguments.IsEmpty() ? INT_MAX : arguments.Number(0, INT_MAX);
  for (auto cursor = TutorialCursor(); steps_left > 0 && FollowTheHand(driver);) {
    // A step is counted when the tutorial's cursor moves, not for each action: exchange stores the
    // new position and yields the old one, so staying at guide 3, step 1 costs nothing and moving
    // to step 2 costs one. Several actions may go into one step.
    if (std::exchange(cursor, TutorialCursor()) != TutorialCursor()) --steps_left;
  }
  const auto [guide, step] = TutorialCursor();
  Answer answer{{"guide", guide}, {"step", step}};
  // Present only while the hand points somewhere. Y is flipped back to count from the top, so the
  // pair can be given to `press` as it is.
  if (const std::optional<Vec2> hand = WhereTheHandPoints())
    answer.emplace_back("hand", Value::List({Rounded(hand->x), Rounded(Screen::Size().y - hand->y)}));
  return answer;
}

Answer Show(Driver& driver, Arguments& arguments) {
  const std::string asset = arguments.Word();
  // Braces evaluate from left to right, which makes the words X, Y and Z in that order; those left
  // out are 0.
  const Vec3 position{arguments.FloatOr(0), arguments.FloatOr(0), arguments.FloatOr(0)};
  Answer answer{{"path", ShortPathOf(ShowTemplate(asset, position))}};
  // Lets the game run one frame with the new object before the next command.
  driver.Step();
  return answer;
}

Answer Open(Driver& driver, Arguments& arguments) {
  const std::string form = arguments.Word();
  std::vector<std::string> keys;
  while (!arguments.IsEmpty()) keys.push_back(arguments.Word());
  OpenForm(form, keys);
  // The list of open forms is taken after this wait, so that it shows the form which was just
  // asked for.
  driver.Wait(kFormSeconds);
  return {{"forms", ListOf(OpenFormNames())}};
}

Answer SetActive(Driver& driver, Arguments& arguments, bool is_active) {
  const std::string path = arguments.Rest();
  // An object to be activated may be inactive now, so it is looked up from the root, while hiding
  // looks among the active ones.
  Object* object = is_active ? World::Root().Find(path) : FindActive(path);
  if (object == nullptr) throw PlaytestError("no object is called {}", path);
  object->SetActive(is_active);
  driver.Step();
  return {};
}

Answer Activate(Driver& driver, Arguments& arguments) { return SetActive(driver, arguments, true); }

Answer Hide(Driver& driver, Arguments& arguments) { return SetActive(driver, arguments, false); }

Answer MoveCamera(Driver& driver, Arguments& arguments) {
  // The initialisers run in order, so the words are X, Z and distance. The height comes last on
  // the command line and is set below, after pitch and yaw, which keep the defaults of Viewpoint
  // when they are missing.
  Viewpoint viewpoint{.target = {arguments.Float(), 0, arguments.Float()}, .distance = arguments.Distance()};
  viewpoint.pitch = arguments.FloatOr(viewpoint.pitch);
  viewpoint.yaw = arguments.FloatOr(viewpoint.yaw);
  viewpoint.target.y = arguments.FloatOr(0);
  PlaceCamera(viewpoint);
  driver.Step();
  return {};
}

Answer Tree(Driver&, Arguments& arguments) {
  // The path comes before the depth, so a depth for the whole world needs the root spelled out:
  // "tree / 5".
  const std::string path = arguments.IsEmpty() ? "/" : arguments.Word();
  const Object& top = path == "/" ? World::Root() : RequireActive(path);
  const int depth = arguments.IsEmpty() ? kUsualTreeDepth : arguments.Number(0, 100);
  return {{"tree", ListOf(DescribeTree(top, depth))}};
}

Answer Quit(Driver&, Arguments&) {
  // This is only a request. Driver::Step looks at it before each frame and runs no more of them
  // once it is made.
  Application::Quit();
  return {};
}

// Declared ahead because kCommands refers to it, while its body has to loop over kCommands.
Answer Help(Driver&, Arguments&);

struct Command {
  // Its name, then its arguments.
  std::string_view usage;
  Answer (*run)(Driver&, Arguments&);
};

// The first word of the usage is what CommandNamed matches, so it serves as both the name and the
// help text. A new command needs just its function and an entry here.
constexpr Command kCommands[] = {
    {"wait SECONDS", Wait},
    {"tap PATH", Tap},
    {"hold PATH SECONDS", Hold},
    {"press X Y", Press},
    {"drag X1 Y1 X2 Y2", Drag},
    {"pinch FROM TO", Pinch},
    {"wheel NOTCHES", Wheel},
    {"back", Back},
    {"type TEXT", Type},
    {"look PATH [DISTANCE]", Look},
    {"away SECONDS", Away},
    {"ads ready|fail|none|card", Ads},
    {"screen", ReadScreen},
    {"state", State},
    {"stats", Stats},
    {"shot FILE", Shot},
    {"bench FRAMES [draw]", Bench},
    {"autoplay SECONDS [videos]", Autoplay},
    {"monkey SECONDS", Monkey},
    {"guide [STEPS]", Guide},
    {"open FORM [KEY ...]", Open},
    {"show ASSET [X Y Z]", Show},
    {"activate PATH", Activate},
    {"hide PATH", Hide},
    {"camera X Z DISTANCE [PITCH YAW Y]", MoveCamera},
    {"tree [PATH] [DEPTH]", Tree},
    {"help", Help},
    {"quit", Quit},
};

Answer Help(Driver&, Arguments&) {
  std::vector<std::string> usages;
  for (const Command& command : kCommands) usages.emplace_back(command.usage);
  return {{"commands", ListOf(usages)}};
}

const Command& CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    // The usage is split by the same parser as the player's line, so "tap PATH" answers to "tap".
    // The whole word must match.
    if (Arguments(command.usage).Word() == name) return command;
  }
  throw PlaytestError("there is no command {}; try help", name);
}

}  // namespace

Value RunCommand(Driver& driver, std::string_view line) {
  try {
    Arguments arguments(line);
    // Word() takes the name off before the function runs, so each command finds its own first
    // argument next.
    Answer answer = CommandNamed(arguments.Word()).run(driver, arguments);
    // Put in front so that every successful answer starts with "ok".
    answer.emplace(answer.begin(), "ok", true);
    return Value::Map(std::move(answer));
  } catch (const std::exception& error) {
    // What a command did before it failed is not undone; a failed `look`, for example, may have
    // moved the camera already.
    return Value::Map({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace fh
