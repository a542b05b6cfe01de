/*
 * Carries a test's save into the game and back out between runs. Stored() builds the save in
 * memory, Launch() writes it to the profile before it creates the driver, and Kill() drops the
 * driver but keeps its clock for the next start. While a game runs, the other methods wait for
 * objects and forms, give input, and read the screen or the journal of host calls.
 */
#include "game/game_test.h"

#include <fstream>
#include <numeric>

#include "engine/core/json.h"
#include "engine/objects/fields.h"
#include "engine/preferences/preference_file.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "playtest/playtest_error.h"
#include "playtest/press_point.h"

namespace fh {
namespace {

constexpr char kFirstLoadKey[] = "IsFirstLoad";
constexpr int kTutorials = 9;
constexpr double kReachSeconds = 3;
constexpr double kSlideSeconds = 1;

// Ids start at 1, so iota marks 1 to 9 as finished, and no guide is left current.
void SkipTutorials(GuideSetting& guide) {
  guide.GuideId = GuideSetting::kNoGuide;
  guide.FinishedIds.resize(kTutorials);
  std::iota(guide.FinishedIds.begin(), guide.FinishedIds.end(), 1);
  guide.FirstCustomerGate = guide.FirstCustomerChange = true;
  guide.FirstCustomerPrepareArrow = guide.FirstCustomerArrowed = true;
}

}  // namespace

GameTest::GameTest() {
  options.profile = profile.Path();
  options.seed = 1;
  options.clock = ParseWallClock("2025-06-02 10:00:00");
}

GameTest::~GameTest() = default;

// The object is kept until WriteStored, so repeated calls edit the same save. Values are laid down
// in order: defaults first, then the finished tutorials, then what the profile already holds. An
// entry in the profile thus wins, and one that it lacks keeps its default.
SavedObjects& GameTest::Stored() {
  if (stored_) return *stored_;
  const PreferenceFile::Entries texts = PreferenceFile(profile.Path()).ReadAll();
  // TimeUtility::Current reads this clock. Setting it first makes lastGameTime the moment at which
  // the next run starts, so the player has been away for no time.
  Time::SetWallClock(*options.clock);
  stored_ = std::make_unique<SavedObjects>();
  for (const auto& [key, object] : stored_->Entries()) object->InitDefaultSetting();
  stored_->Common.lastGameTime = TimeUtility::Current();
  SkipTutorials(stored_->Guide);
  for (const auto& [key, object] : stored_->Entries()) {
    if (texts.contains(key)) ReadValue(ParseJson(std::get<std::string>(texts.at(key))), *object);
  }
  return *stored_;
}

void GameTest::WriteStored() {
  // Without a call to Stored() the profile stays as the last run left it.
  if (!stored_) return;
  PreferenceFile::Changes changes{{kFirstLoadKey, 0}};
  for (const auto& [key, object] : stored_->Entries()) changes[key] = ToJson(WriteValue(*object));
  PreferenceFile(profile.Path()).Write(changes);
  // The next Stored() has to read the profile afresh, including what the game saves in between.
  stored_.reset();
}

// A pending save is written first. Were it still waiting, the next launch would write it over this
// text.
void GameTest::StoreText(const std::string& key, const std::string& text) {
  if (StoredText(CommonSetting::settingName).empty()) Stored();
  WriteStored();
  PreferenceFile(profile.Path()).Write({{key, text}});
}

std::string GameTest::StoredText(const std::string& key) {
  // ReadAll returns a map of its own, so a missing key adds an empty entry to that copy and not to
  // the profile.
  const Preference value = PreferenceFile(profile.Path()).ReadAll()[key];
  return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
}

void GameTest::Start() {
  // No common settings in the file means a profile without a save. If the test has already called
  // Stored(), this returns that same object with its edits.
  if (StoredText(CommonSetting::settingName).empty()) Stored();
  StartAsIs();
}

void GameTest::StartAsIs() {
  Launch();
  if (!Game().WaitForPlay()) throw PlaytestError("play did not begin");
  if (!showsWelcomeForms) DropWelcomeForms();
}

void GameTest::DropWelcomeForms() {
  // Only these: what else queued up before play began, such as the seven days' summary, is the test's to see.
  for (const auto& [id, name] : {std::pair{UIFormId::ChuangYe, "ChuangYe"}, {UIFormId::Sign, "Sign"}}) {
    GameEntry::PopFormMgr().RemovePopForm(id);
    // One may have left the queue and still be loading, which the queue allows only when nothing else is.
    if (GameEntry::UI().IsLoadingUIForm(AssetUtility::GetUIFormAsset(name)))
      GameEntry::UI().CloseAllLoadingUIForms();
  }
}

void GameTest::Launch() {
  // This has to come first, because the driver loads its save from the profile.
  WriteStored();
  driver_.emplace(options);
}

void GameTest::Quit() {
  Game().Quit();
  Kill();
}

void GameTest::Kill() {
  // The clock must be read while the driver still exists.
  options.clock = Game().WallClock();
  driver_.reset();
}

// If the game quits at 10:05:00, Restart(60) begins the next run at 10:06:00.
void GameTest::Restart(double seconds_away) {
  Quit();
  *options.clock += seconds_away;
  StartAsIs();
}

Driver& GameTest::Game() {
  if (!driver_) throw PlaytestError("the game has not been started");
  return *driver_;
}

void GameTest::Hold(std::string_view path, double seconds) {
  std::optional<Vec2> last_point;
  // Two checks in a row must find a press point, less than one unit apart. The first check
  // therefore cannot succeed, and an object that disappears in between starts the comparison anew.
  // This keeps a press from landing on a form that is still sliding.
  const auto has_come_to_rest = [&] {
    Object* object = FindActive(path);
    const std::optional<Vec2> point = object != nullptr ? FindPressPoint(*object) : std::nullopt;
    const std::optional<Vec2> before = std::exchange(last_point, point);
    return point && before && glm::distance(*point, *before) < 1;
  };
  // The result is ignored on purpose of the next call: if the object did not come to rest in time,
  // the press itself throws when it cannot be given.
  Game().WaitUntil(has_come_to_rest, kReachSeconds);
  Game().Hold(path, seconds);
}

void GameTest::Visit(std::string_view target, std::string_view form) {
  Game().Look(target);
  Tap(target);
  // A failed ASSERT leaves this method only, so the calling test continues after it.
  ASSERT_TRUE(WaitForForm(form));
}

bool GameTest::WaitForForm(std::string_view name) {
  if (!WaitUntil([&] { return IsFormOpen(name); })) return false;
  Wait(kSlideSeconds);
  return true;
}

std::string GameTest::TextOf(std::string_view path) {
  const auto* text = RequireActive(path).GetInChildren<Text>(Inactive::Skip);
  if (text == nullptr) throw PlaytestError("{} shows no text", path);
  return text->GetText();
}

std::vector<std::string> GameTest::TextsOnScreen() {
  std::vector<std::string> texts;
  for (const ScreenItem& item : InspectScreen().texts) texts.push_back(item.text);
  return texts;
}

void GameTest::ExpectNoScreenProblems() {
  EXPECT_THAT(InspectScreen().problems, testing::IsEmpty())
      << "Open forms: " << testing::PrintToString(OpenFormNames());
}

std::vector<HostCall> GameTest::HostCalls(std::string_view method) const {
  std::vector<HostCall> calls;
  std::ifstream journal(profile / HostJournal::kFileName);
  // One JSON object per line. If there is no journal yet, the first getline fails and the list is
  // empty.
  for (std::string line; std::getline(journal, line);) {
    const Value call = ParseJson(line);
    if (call["method"].AsString() != method) continue;
    calls.push_back({std::string(method), ValueOr(call["args"], std::vector<std::string>())});
  }
  return calls;
}

std::vector<std::string> GameTest::AnalyticsEvents(std::string_view name) const {
  std::vector<std::string> payloads;
  for (const HostCall& call : HostCalls("TAEventPropertie")) {
    // The event's name is the first argument and its payload the second.
    if (call.args.at(0) == name) payloads.push_back(call.args.at(1));
  }
  return payloads;
}

}  // namespace fh
