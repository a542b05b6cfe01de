/*
 * Checks what a reward video pays, counts and reports, and when an interstitial may come up.
 * Videos requests rewards from AdsMgr and tallies its two callbacks in paid and failed, while the
 * saved counters and the recorded host calls show the rest. Interstitials is itself the host and
 * counts the requests to show one. The fixtures leave Start to the tests, so that Stored() can be
 * filled first.
 */
#include "engine/host/host.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/game_test.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/forms/ui_extension.h"

namespace fh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Videos : public GameTest {
 protected:
  void Watch(int count = 1, bool may_prompt = false) {
    for (int i = 0; i < count; ++i) {
      // The manager serves as the owner too, so the callbacks are not lost the way they are for an
      // owner that has expired.
      AdsMgr::Instance()->ShowReward(
          "speed", AdsMgr::Instance().Get(), [this] { ++paid; }, [this] { ++failed; }, may_prompt);
      // Gives the host's answer time to arrive before the next request is made.
      Step(3);
    }
  }

  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const HostCall& call : HostCalls("VXEventAdjust")) tokens.push_back(call.args.front());
    return tokens;
  }

  int paid = 0;
  int failed = 0;
};

TEST_F(Videos, AWatchedOnePaysOnceWhateverTheHostSaysAfterwards) {
  Stored().SevenActivity.IsOpen = true;
  Start();
  // This success answers no request and must pay nothing. The success and the failure sent after
  // the watched video come too late, so each count below stays at what one video gives.
  Host::Send("RewardSuccess");
  Step();
  Watch();
  Host::Send("RewardSuccess");
  Host::Send("RewardFail");
  Step();

  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.watchedAd, 1);
  EXPECT_EQ(GameEntry::SettingMgr().SevenActivity.WatchADCount, 1);
  EXPECT_THAT(AnalyticsEvents("gt_ad_button_click"), ElementsAre(R"({"ad_position_type":"speed"})"));
  EXPECT_THAT(AnalyticsEvents("gt_ad_show"), ElementsAre(R"({"ad_pos":"speed"})"));
}

TEST_F(Videos, ASkippedOneFailsAndAMissingOneOnlyTellsThePlayer) {
  Start();
  Game().SetVideoMode(VideoMode::Fail);
  Watch();
  // With no video loaded neither callback runs: failed keeps the 1 from the skipped video, and the
  // player sees a tip.
  Game().SetVideoMode(VideoMode::NoneLoaded);
  Watch();
  EXPECT_TRUE(WaitForForm("Tip"));
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.watchedAd, 0);
}

TEST_F(Videos, NothingIsPaidToAnOwnerThatHasGone) {
  Start();
  Referable owner;
  AdsMgr::Instance()->ShowReward("speed", &owner, [this] { ++paid; });
  // The owner expires after the request but before the answer. The payment is dropped, yet the
  // video still counts as watched.
  owner.ExpireReferences();
  Step(3);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.watchedAd, 1);
}

TEST_F(Videos, WithAdsRemovedAPlacementPaysAtOnceAndCountsNothing) {
  Stored().ADSetting.IsRemovedAD = true;
  Start();
  // No video could be shown now, so the three payments must come from the removal of ads.
  Game().SetVideoMode(VideoMode::NoneLoaded);
  Watch(3, true);
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(GameEntry::SettingMgr().ADSetting.watchedAd, 0);
  EXPECT_THAT(AnalyticsEvents("gt_ad_button_click"), IsEmpty());
}

// Eight videos on each of three days make 24, and the twentieth ever is the fourth of the third
// day: 8 + 8 + 4.
TEST_F(Videos, MilestonesAreReportedOnTheFirstTwoDaysAndAtTheTwentiethEver) {
  Start();
  Watch(8);
  for (int day = 1; day <= 2; ++day) {
    Restart(24 * 3600);
    Watch(8);
  }
  EXPECT_THAT(Tokens(), ElementsAre("ka5yob", "bu2fip", "te8nuv", "DORVVideohigh"));
  // The token is the first argument and the event's name the last; the last report has an empty
  // name.
  EXPECT_THAT(HostCalls("VXEventAdjust").front().args, ElementsAre("ka5yob", "", "", "", "first_day_video5"));
  EXPECT_EQ(HostCalls("VXEventAdjust").back().args.back(), "");
}

// The third video may not prompt, and its offer is not carried over to the fourth or fifth,
// although those may. The sixth is the next multiple of three and brings the form.
TEST_F(Videos, EveryThirdOffersToRemoveAdsUnlessItsPlacementForbidsThat) {
  Start();
  Watch(2, true);
  Watch(1, false);
  Watch(2, true);
  EXPECT_FALSE(IsShown("RemoveAD"));
  Watch(1, true);
  EXPECT_TRUE(WaitForForm("RemoveAD"));
}

// A host that always has an interstitial.
class Interstitials : public GameTest, public HostApplication {
 protected:
  // Answers true to any method, so a question whether an interstitial is ready gets a yes; the
  // comparison adds 1 for a request to show one and 0 otherwise.
  Value Call(std::string_view method, const std::vector<std::string>&) override {
    shown += method == "ShowInter";
    return true;
  }

  void OpenAndClose(UIFormId form) {
    const auto serial_id = OpenUIForm(form);
    Wait(0.5);
    TryHideUIForm(serial_id);
    Wait(0.5);
  }

  int shown = 0;
};

TEST_F(Interstitials, OneShowsOnlyWhenAFormLeavesTheMainScreenAlone) {
  Start();
  Host::Attach(*this);
  // A reference into the live settings, so each push or pop takes effect in the running game at
  // once.
  auto& built = GameEntry::SettingMgr().SportGroup.m_OpenedSports;
  // The count starts from 0 each time and must end at exactly 1, so two interstitials for one
  // closed form would fail as well.
  const auto shows = [&] {
    shown = 0;
    OpenAndClose(UIFormId::RemoveAD);
    return shown == 1;
  };

  // Built before the first check, so that the player no longer counts as new and the time since
  // the start is what holds the interstitial back.
  built.push_back(SportEnum::Basketball);
  EXPECT_FALSE(shows()) << "play has just begun";
  Wait(10);
  EXPECT_TRUE(shows());

  // From here each case changes one condition and, but for the last, restores it before the next.
  GameEntry::GuideMgr().IsGuiding = true;
  EXPECT_FALSE(shows());
  GameEntry::GuideMgr().IsGuiding = false;
  built.pop_back();
  EXPECT_FALSE(shows()) << "the player is new";
  built.push_back(SportEnum::Basketball);
  OpenUIForm(UIFormId::ADPanel);
  EXPECT_FALSE(shows()) << "another form is open";
}

}  // namespace
}  // namespace fh
