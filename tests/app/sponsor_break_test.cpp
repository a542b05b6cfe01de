/*
 * Tests the sponsor break that is shown in place of a video: it pays after its time on screen and
 * fails when it is left early. Each test asks for videos through AdsMgr and counts the two
 * callbacks.
 */
#include "engine/text/localization.h"
#include "game/game_test.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

class SponsorBreaks : public GameTest {
 protected:
  void SetUp() override {
    Start();
    Game().SetVideoMode(VideoMode::SponsorBreak);
  }

  void AskForVideo() {
    AdsMgr::Instance()->ShowReward(
        "luck", AdsMgr::Instance().Get(), [this] { ++rewards; }, [this] { ++failures; }, false);
  }

  int rewards = 0;
  int failures = 0;
};

TEST_F(SponsorBreaks, PayAfterThreeSecondsOnScreenHoweverLongThePlayerIsAway) {
  AskForVideo();
  Wait(1);
  Away(60);
  // 1 and 1.8 seconds on screen make 2.8, just too few; the next 0.4 make 3.2. The 60 seconds away
  // do not count.
  Wait(1.8);
  EXPECT_TRUE(IsShown("SponsorBreak"));
  EXPECT_EQ(rewards, 0);
  Wait(0.4);
  EXPECT_FALSE(IsShown("SponsorBreak"));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(SponsorBreaks, SkippingFailsTheVideoAndTheBackKeyGoesNoFurther) {
  const std::vector<std::string> forms = OpenFormNames();
  AskForVideo();
  Tap("SponsorBreak/Skip");
  Step(2);
  EXPECT_EQ(failures, 1);

  AskForVideo();
  Back();
  // Longer than a whole break, so one that ran on after the back key would have paid.
  Wait(4);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(OpenFormNames(), forms);
}

TEST_F(SponsorBreaks, EverySponsorFitsInEveryLanguage) {
  constexpr int kSponsors = 3;
  for (int turn = 0; turn < kSponsors; ++turn) {
    // Counts on another sponsor at each turn.
    AskForVideo();
    Wait(1);
    for (const std::string_view language : kTextLanguageNames) {
      Localization::SetLanguage(language);
      ExpectNoScreenProblems();
    }
    Tap("SponsorBreak/Skip");
    Step(2);
  }
}

}  // namespace
}  // namespace fh
