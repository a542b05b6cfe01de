// The forms of the rewarded placements, opened as a player opens them, and what they tell the host. The
// visitors' offers have their own table in the tests of the venue.
#include <fmt/format.h>

#include "game/foundation/settings/team_settings.h"
#include "game/goals/competition_test.h"
#include "game/goals/match/match_mgr_component.h"

namespace fh {
namespace {

using testing::Contains;
using testing::ElementsAre;

// What has to happen before the form can be opened.
enum class Before { Nothing, AnAbsence, TheMatchWindow };

// One row of the table below. The form's name is awaited on screen and also becomes the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Placement {
  std::string form;
  // Expected word for word in the analytics events and as the single argument of ShowReward.
  std::string tag;
  // Tapped in turn, and the last opens the form.
  std::vector<std::string> taps;
  Before before = Before::Nothing;
  // Empty where the form offers no video on opening.
  std::string videoButton;
};

// GoogleTest finds this by its name and signature, and then prints a failing row as its form's
// name instead of raw bytes.
void PrintTo(const Placement& placement, std::ostream* os) { *os << placement.form; }

const Placement kPlacements[] = {
    {.form = "ADPanel", .tag = "double", .taps = {"HUDPanel/m_ADBtn"}, .videoButton = "ADPanel/_btn"},
    {.form = "Shop", .tag = "shopbox", .taps = {"HUDPanel/OnClickShopBtn"}, .videoButton = "Shop/box1BtnAd"},
    {.form = "SpecialDiscountPanel", .tag = "goldstatue", .taps = {"HUDPanel/m_SpecialDiscountBtn"}},
    {.form = "Turntable",
     .tag = "luck",
     .taps = {"HUDPanel/m_btnTurntable"},
     .videoButton = "Turntable/BtnWatch"},
    {.form = "Sign", .tag = "logindouble", .taps = {"HUDPanel/m_SignBtnObj"}, .videoButton = "Sign/ad"},
    {.form = "OfflinePanel",
     .tag = "offline",
     .before = Before::AnAbsence,
     .videoButton = "OfflinePanel/m_VideoBtn"},
    {.form = "SportTeamTrain", .tag = "train", .taps = {"m_Yundongyuan", "trainBtn"}},
    {.form = "Match", .tag = "match", .taps = {"m_MatchBtn"}, .before = Before::TheMatchWindow},
};

class Placements : public CompetitionTest, public testing::WithParamInterface<Placement> {
 protected:
  // Runs before Start, so the game begins with a ranked basketball team, which the training row
  // needs to reach its form.
  Placements() {
    SportTeamSetting& team = Stored().SportTeamGroup.Teams.emplace_back();
    team.SportType = static_cast<int>(SportEnum::Basketball);
    team.TeamRank = 1;
    Stored().SportTeamGroup.UnlockDay = 1;
  }

  void Open(const Placement& placement) {
    if (placement.before == Before::AnAbsence) Away(3600);
    if (placement.before == Before::TheMatchWindow) {
      // The comma operator closes a pop-up on each poll and then compares the state, so nothing
      // covers the screen while the match window is awaited. The limit is the first interval plus
      // ten.
      ASSERT_TRUE(WaitUntil([] { return DismissPopUp(), GameEntry::MatchMgr().State() == MatchState::Show; },
                            MatchMgrComponent::FIRST_INTERVAL + 10));
    }
    // A row without taps expects its form to come up by itself, as after an absence. Clearing the
    // screen there would close the very form awaited below.
    if (!placement.taps.empty()) ClearScreen();
    for (const std::string& button : placement.taps) Tap(button);
    ASSERT_TRUE(WaitForForm(placement.form));
  }
};

TEST_P(Placements, ReportTheirOpeningAndTheirVideoUnderTheirTag) {
  const Placement& placement = GetParam();
  Start();
  Open(placement);
  // An ASSERT inside Open leaves only Open, so the test has to stop here itself.
  if (HasFatalFailure()) return;
  // ElementsAre allows one event and no more. The doubled braces are format escapes: the tag
  // "double" gives {"ad_position_type":"double"}. The funnel is checked with Contains, because it
  // also carries other steps.
  EXPECT_THAT(AnalyticsEvents("gt_ad_enterscene"),
              ElementsAre(fmt::format(R"({{"ad_position_type":"{}"}})", placement.tag)));
  EXPECT_THAT(AnalyticsEvents("gt_ad_funnel"),
              Contains(fmt::format(R"({{"ad_pos_open":"{}"}})", placement.tag)));
  if (placement.videoButton.empty()) return;

  Tap(placement.videoButton);
  Wait(1);
  EXPECT_THAT(HostCalls("ShowReward"), Contains(testing::Field(&HostCall::args, ElementsAre(placement.tag))));
  EXPECT_THAT(AnalyticsEvents("gt_ad_button_click"),
              ElementsAre(fmt::format(R"({{"ad_position_type":"{}"}})", placement.tag)));
  EXPECT_THAT(AnalyticsEvents("gt_ad_funnel"),
              Contains(fmt::format(R"({{"ad_pos_click":"{}"}})", placement.tag)));
  EXPECT_THAT(AnalyticsEvents("gt_ad_show"), Contains(fmt::format(R"({{"ad_pos":"{}"}})", placement.tag)));
}

// Names each case after its form, so one placement can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(MainScreen, Placements, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) { return info.param.form; });

}  // namespace
}  // namespace fh
