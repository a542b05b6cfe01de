/*
 * Plays the venue's visitors other than its ordinary customers: cheering spectators, the investor,
 * the special visitors, and the offers that pay for a video. VisitorTest stores a stage rich
 * enough for large rewards; a test adds its own conditions before Start() and then drives the
 * screen with taps and waits. GoldFlights, made once the game runs, tells a reward from the
 * venue's other income by the point it flies from. Expected sums are worked out from the running
 * game's own tables, profit and card factors, so a change of tuning moves both sides together.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "app/desktop_host.h"
#include "engine/animation/animator.h"
#include "engine/drawing/camera.h"
#include "engine/host/host.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/game_test.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/famous/famous_entity_logic.h"
#include "game/venue/investor/investor.h"
#include "game/venue/investor/investor_mgr_component.h"
#include "game/venue/spectators/base_spectator.h"
#include "game/venue/spectators/spectator_form.h"
#include "game/venue/spectators/spectator_mgr_component.h"
#include "game/venue/traffic/car_mgr_component.h"

namespace fh {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Each sum of gold that flies in from somewhere, from its making on.
class GoldFlights {
 public:
  // Make it after Start(), since the total begins at the running game's wallet. From 500, an event
  // of 520 without a position only moves the total, and one of 600 with a position is kept as a
  // flight of 80. The handler holds this object's address, so the object must stay where it was
  // made.
  GoldFlights() {
    GameEntry::Event().Subscribe<GoldUpdateEventArgs>(&owner_, [this](const GoldUpdateEventArgs& change) {
      if (change.m_Position) flights_.emplace_back(change.m_Gold - total_, *change.m_Position);
      total_ = change.m_Gold;
    });
  }

  // What has flown from there since the last call. The venue's own takings fly from elsewhere.
  double From(Vec3 place) {
    // Flights that are counted are also removed, so a sum is never reported twice. With 80 and 40
    // from this place and 7 from afar, the call returns 120, the next one returns 0, and the 7
    // stays for its own place.
    double sum = 0;
    std::erase_if(flights_, [&](const std::pair<double, Vec3>& flight) {
      const bool is_from_there = glm::distance(flight.second, place) < 1;
      if (is_from_there) sum += flight.first;
      return is_from_there;
    });
    return sum;
  }

 private:
  Referable owner_;
  double total_ = GameEntry::SettingMgr().Common.goldcoin;
  std::vector<std::pair<double, Vec3>> flights_;
};

class VisitorTest : public GameTest {
 protected:
  // So that every reward is many gold.
  VisitorTest() { Stored().Arrow.m_Lv = 120; }

  // The settings of the running game, in contrast to Stored(), which the tests fill before they
  // start it.
  static SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
  static double MinuteProfit() { return GameEntry::SportsMgr().GetAllMinuteProfit(); }
  static float Card(int id) { return GameEntry::CardMgr().BonusFactor(id); }

  // Picks the loaded entities whose logic is of the given type, as LogicAs() yields null for the
  // rest. A test may keep a returned Ref and see it turn false once its entity is gone.
  template <class Logic>
  static std::vector<Ref<Entity>> Shown() {
    std::vector<Ref<Entity>> shown;
    for (const Ref<Entity>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
      if (entity->LogicAs<Logic>() != nullptr) shown.push_back(entity);
    }
    return shown;
  }

  void Rebirth() {
    // The level is raised here, before the call, which is handed nothing but a callback. A failed
    // ASSERT_TRUE leaves this helper alone, and the calling test goes on.
    ++Saved().Common.RebronLv;
    bool is_reborn = false;
    GameEntry::RebronMgr().Rebron([&] { is_reborn = true; });
    ASSERT_TRUE(WaitUntil([&] { return is_reborn; }));
  }
};

// Spectators

class Spectators : public VisitorTest {
 protected:
  // The helpers below look for spectators of basketball, so that sport has to be open.
  Spectators() { Stored().SportGroup.m_OpenedSports.push_back(SportEnum::Basketball); }

  static SpectatorMgrComponent& Mgr() { return GameEntry::SpectatorMgr(); }
  static const DRAudience& Tuning() { return GameEntry::DataTableMgr().DRAudience(); }
  // The gold for one tap, worked out afresh at each call from the profit and the card as they are
  // then.
  static double ATap() { return MinuteProfit() * Tuning().InComePer * Card(CardId::SpectatorReward); }

  // With false it returns the spectators who show no cash, for the check that a tap on them pays
  // nothing.
  static std::vector<Ref<BaseSpectator>> Cheering(bool is_cheering = true) {
    std::vector<Ref<BaseSpectator>> found;
    for (const Ref<BaseSpectator>& spectator : BaseSpectator::OfSport(SportEnum::Basketball)) {
      if (spectator->IsAwardShown() == is_cheering) found.push_back(spectator);
    }
    return found;
  }

  // What the tap paid.
  double TapOn(BaseSpectator& spectator) {
    // Taken before the tap, while the spectator still holds up his cash.
    const Vec3 cash = spectator.GetObject().Find("cashObj")->Position();
    const Vec2 on_screen = CameraActionMgr::Instance()->Camera().WorldToScreenPoint(cash);
    // This gold starts from a point on the screen with z at 0, not from the cash's place in the
    // world, and From() matches positions within a distance of 1.
    const Vec3 from(on_screen, 0);
    Game().Tap(*spectator.GetObject().Find("clickEventer"));
    Step();
    EXPECT_FALSE(spectator.IsAwardShown());
    return flights->From(from);
  }

  // Empty until a test calls emplace() after Start(), because GoldFlights reads the wallet as it
  // is made.
  std::optional<GoldFlights> flights;
};

TEST_F(Spectators, ACycleRaisesPairsWhoseCashATapTakesAndEnoughTapsEndInTheOffer) {
  Start();
  flights.emplace();
  EXPECT_FALSE(IsShown("HUDPanel/m_SpectatorBtnObj"));
  Mgr().StartPopCircle();
  EXPECT_TRUE(Mgr().IsShowSpectator());
  Tap("HUDPanel/m_SpectatorBtnObj");
  // The two waits stand on either side of the interval: nobody cheers 0.2 s before it ends, and a
  // pair does 0.1 s after.
  Wait(Tuning().IntervalTime - 0.2);
  EXPECT_THAT(Cheering(), IsEmpty());
  Wait(0.3);
  ASSERT_EQ(Cheering().size(), 2u);

  EXPECT_NEAR(TapOn(*Cheering()[0]), ATap(), 0.5);
  EXPECT_EQ(Mgr().ClickCount(), 1);
  EXPECT_EQ(TapOn(*Cheering(false).back()), 0) << "one who does not cheer only sits";
  EXPECT_EQ(Mgr().ClickCount(), 1);
  // A new pair may be a whole interval away, so the wait for a cheering spectator is given that
  // long each time round.
  while (Mgr().ClickCount() < Tuning().NeedClickTimes) {
    ASSERT_TRUE(WaitUntil([] { return !Cheering().empty(); }, Tuning().IntervalTime));
    EXPECT_NEAR(TapOn(*Cheering()[0]), ATap(), 0.5);
  }
  ASSERT_TRUE(WaitForForm("Spectator"));
  EXPECT_FALSE(Mgr().IsShowSpectator());
  EXPECT_FALSE(IsShown("HUDPanel/m_SpectatorBtnObj"));
  // The taps have paid once already, so the offer adds Multiplier - 1 times their gold. Were the
  // multiplier 3, ten taps of 50 would have paid 500 and the offer would show 1000.
  EXPECT_EQ(TextOf("Spectator/diamondText"),
            ToUString(ATap() * Tuning().NeedClickTimes * (Tuning().Multiplier - 1)));
  ExpectNoScreenProblems();
}

TEST_F(Spectators, TooFewTapsBringNoOfferAndTheNextCycleCountsAfresh) {
  Start();
  flights.emplace();
  Mgr().StartPopCircle();
  Tap("HUDPanel/m_SpectatorBtnObj");
  // Stops one tap short of the number that opens the form.
  while (Mgr().ClickCount() < Tuning().NeedClickTimes - 1) {
    ASSERT_TRUE(WaitUntil([] { return !Cheering().empty(); }, Tuning().IntervalTime));
    TapOn(*Cheering()[0]);
  }
  ASSERT_TRUE(WaitUntil([] { return !Mgr().IsShowSpectator(); }, Tuning().OverallTime));
  Wait(1);
  EXPECT_FALSE(IsFormOpen("Spectator"));
  // Nothing is tapped or started here: the next cycle comes by itself after the cool-down, with
  // its count back at 0.
  Wait(Tuning().CoolDownTime);
  EXPECT_TRUE(Mgr().IsShowSpectator());
  EXPECT_EQ(Mgr().ClickCount(), 0);
}

TEST_F(Spectators, TheOfferPaysOnceForEachOpening) {
  Start();
  flights.emplace();
  // Opens the form for a number of taps and returns the gold that it paid. From() forgets what it
  // has returned, so the second claim does not include the first one's gold.
  const auto claim = [&](int taps) {
    OpenUIForm(UIFormId::Spectator, SpectatorFormData::Create(SportEnum::Basketball, taps));
    EXPECT_TRUE(WaitForForm("Spectator"));
    // The gold flies from the place of m_Btn2 although m_Btn is the one tapped. It is read now,
    // while the form is certain to be open.
    const Vec3 from = FindUIForm(UIFormId::Spectator)->GetObject().Find("m_Btn2")->Position();
    Object& video = RequireActive("Spectator/m_Btn");
    // Twice, while the video plays.
    Game().Tap(video);
    Game().Tap(video);
    Wait(1);
    // One more success from the host, after the video has had its second to finish, must not pay
    // again either.
    Host::Send("RewardSuccess");
    Wait(1);
    return flights->From(from);
  };
  // The tap numbers differ so that a form still holding the data of its first opening would fail
  // the second claim, by paying for 5 taps instead of 8.
  EXPECT_NEAR(claim(5), ATap() * 5 * (Tuning().Multiplier - 1), 1);
  EXPECT_NEAR(claim(8), ATap() * 8 * (Tuning().Multiplier - 1), 1);
}

// Offers for a video

enum class Way { FailedVideo, WatchedVideo, AdsRemoved };

// One row of the table below: how to open an offer, the names it goes by, and how to measure and
// judge what it grants. The functions run inside a test, since the table itself is built before
// any game has started.
struct Offer {
  UIFormId id;
  std::string form;
  // Its placement as the host hears it: when the form opens, in the funnel, and for its video.
  std::string shownAs;
  // Both names default to shownAs, so a row gives them only where they differ. The bus goes by
  // "custom" in all three places, while the investor has a name of his own for each. The defaults
  // read shownAs, which must therefore stay declared above them.
  std::string openedAs = shownAs;
  std::string videoTag = shownAs;
  std::string videoButton = "m_Btn";
  std::string freeButton = "m_Btn2";
  std::function<void()> open;
  // What it has granted, in its own measure: the gold that flew from its free button, or 1 for a bus or a
  // boost.
  std::function<double(GoldFlights& flights, Vec3 freeButton)> granted;
  // A check rather than an expected number, because the investor's sum is rolled and has a range
  // of right answers.
  std::function<bool(double granted)> isItsFormula;
};

// GoogleTest finds this by its name and prints the form in a failure message, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Offer& offer, std::ostream* os) { *os << offer.form; }

double GoldFrom(GoldFlights& flights, Vec3 freeButton) { return flights.From(freeButton); }

const Offer kOffers[] = {
    {.id = UIFormId::Spectator,
     .form = "Spectator",
     .shownAs = "spectator",
     .open = [] { OpenUIForm(UIFormId::Spectator, SpectatorFormData::Create(SportEnum::Basketball, 7)); },
     .granted = GoldFrom,
     .isItsFormula =
         [](double gold) {
           // The 7 in this formula is the number of taps handed to the form in open above; the two
           // have to change together.
           const DRAudience& tuning = GameEntry::DataTableMgr().DRAudience();
           const double taps = GameEntry::SportsMgr().GetAllMinuteProfit() * tuning.InComePer *
                               GameEntry::CardMgr().BonusFactor(CardId::SpectatorReward) * 7;
           return std::abs(gold - taps * (tuning.Multiplier - 1)) < 1;
         }},
    {.id = UIFormId::InvestorPanel,
     .form = "InvestorPanel",
     .shownAs = "investor",
     .openedAs = "invertor",
     .videoTag = "investor_cash",
     .open = [] { OpenUIForm(UIFormId::InvestorPanel); },
     .granted = GoldFrom,
     .isItsFormula =
         [](double gold) {
           const DRRebronData& level = *GameEntry::DataTableMgr().GetRebornData();
           // Divides the profit and the card out of the gold, which leaves the minutes rolled.
           // They must be whole and within the level's bounds, give or take 0.05 for rounding:
           // 12.03 passes as 12, and 12.4 fails.
           const double minutes = gold / (GameEntry::SportsMgr().GetAllMinuteProfit() *
                                          GameEntry::CardMgr().BonusFactor(CardId::CustomerRate));
           return std::abs(minutes - std::round(minutes)) < 0.05 && minutes > level.Vipcashmin - 0.05 &&
                  minutes < level.Vipcashmax + 0.05;
         }},
    {.id = UIFormId::BusPanel,
     .form = "BusPanel",
     .shownAs = "custom",
     .open = [] { OpenUIForm(UIFormId::BusPanel); },
     .granted = [](GoldFlights&, Vec3) { return GameEntry::CarMgr().HasBus() ? 1.0 : 0.0; },
     .isItsFormula = [](double buses) { return buses == 1; }},
    {.id = UIFormId::FastExercisePanel,
     .form = "FastExercisePanel",
     .shownAs = "speed",
     .videoButton = "m_AdBtn",
     .freeButton = "m_ClaimBtn",
     .open = [] { OpenUIForm(UIFormId::FastExercisePanel); },
     .granted = [](GoldFlights&, Vec3) { return GameEntry::SportsMgr().IsFastExercise() ? 1.0 : 0.0; },
     .isItsFormula = [](double boosts) { return boosts == 1; }},
};

// Each parameter pairs an offer with one way of taking it, so a new row in kOffers is tested in
// all three ways.
class Offers : public VisitorTest, public testing::WithParamInterface<std::tuple<Offer, Way>> {};

TEST_P(Offers, PayTheirFormulaForAWatchedVideoAtOnceWithAdsRemovedAndNothingForAFailedOne) {
  const auto& [offer, way] = GetParam();
  Stored().ADSetting.IsRemovedAD = way == Way::AdsRemoved;
  Stored().SevenActivity.IsOpen = true;
  Start();
  GoldFlights flights;
  offer.open();
  ASSERT_TRUE(WaitForForm(offer.form));
  ExpectNoScreenProblems();
  const std::string video = offer.form + "/" + offer.videoButton;
  const std::string free = offer.form + "/" + offer.freeButton;
  // Exactly one of the two buttons shows: the video's normally, the free one once ads are removed.
  EXPECT_EQ(IsShown(video), way != Way::AdsRemoved);
  EXPECT_EQ(IsShown(free), way == Way::AdsRemoved);
  // The fans in the stands share the spectator form's name.
  const Vec3 from = FindUIForm(offer.id)->GetObject().Find(offer.freeButton)->Position();

  // Set before the tap, as the tap is what asks for the video.
  Game().SetVideoMode(way == Way::FailedVideo ? VideoMode::Fail : VideoMode::Succeed);
  Tap(way == Way::AdsRemoved ? free : video);
  // No wait stands between the tap and this check, so the free button must close the form within
  // the tap itself.
  if (way == Way::AdsRemoved) {
    EXPECT_FALSE(IsFormOpen(offer.form)) << "at once";
  }
  Wait(1);
  // A late or repeated answer from the host pays nothing more.
  Host::Send("RewardSuccess");
  Wait(1);
  // Measured after the extra answer, so that a double payment would show up as twice the sum and
  // miss the formula.
  const double granted = offer.granted(flights, from);
  // A failed video grants nothing and leaves the form open, so that the player can try again.
  if (way == Way::FailedVideo) {
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(IsFormOpen(offer.form));
  } else {
    EXPECT_TRUE(offer.isItsFormula(granted)) << granted;
    EXPECT_FALSE(IsFormOpen(offer.form));
  }
  // A reward taken with ads removed counts as a watched ad as well, although the host is never
  // asked for a video, as the next check shows.
  EXPECT_EQ(Saved().SevenActivity.WatchADCount, way == Way::FailedVideo ? 0 : 1);
  EXPECT_EQ(HostCalls("ShowReward").size(), way == Way::AdsRemoved ? 0u : 1u);

  // Doubled braces are fmt's way to write a single one, so the spectator's text is
  // {"ad_position_type":"spectator"}. ElementsAre also demands that the event was sent exactly
  // once.
  EXPECT_THAT(AnalyticsEvents("gt_ad_enterscene"),
              testing::ElementsAre(fmt::format(R"({{"ad_position_type":"{}"}})", offer.shownAs)));
  std::vector<std::string> funnel{fmt::format(R"({{"ad_pos_open":"{}"}})", offer.openedAs)};
  if (way != Way::AdsRemoved) funnel.push_back(fmt::format(R"({{"ad_pos_click":"{}"}})", offer.videoTag));
  // The funnel may hold further steps, so only the presence of these is required.
  EXPECT_THAT(AnalyticsEvents("gt_ad_funnel"), testing::IsSupersetOf(funnel));
  // Gives the one event expected under the video's tag, or none with ads removed. The format
  // arrives as an argument and cannot be checked at compile time, hence fmt::runtime.
  const auto video_events = [&](std::string_view format) {
    return way == Way::AdsRemoved ? std::vector<std::string>{}
                                  : std::vector{fmt::format(fmt::runtime(format), offer.videoTag)};
  };
  EXPECT_EQ(AnalyticsEvents("gt_ad_button_click"), video_events(R"({{"ad_position_type":"{}"}})"));
  // A failed video has its click reported, but not a showing.
  EXPECT_EQ(AnalyticsEvents("gt_ad_show"),
            way == Way::WatchedVideo ? video_events(R"({{"ad_pos":"{}"}})") : std::vector<std::string>{});
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Offer, Way>>& info) {
  // Indexed by the value of Way, so the order must be that of the enum. InvestorPanel with
  // WatchedVideo becomes InvestorPanelWatched; GoogleTest needs these names to be unique and free
  // of spaces.
  constexpr const char* kWays[] = {"Failed", "Watched", "AdsRemoved"};
  return std::get<0>(info.param).form + kWays[static_cast<int>(std::get<1>(info.param))];
}

// Four offers in three ways make twelve tests.
INSTANTIATE_TEST_SUITE_P(Visitors, Offers,
                         testing::Combine(testing::ValuesIn(kOffers),
                                          testing::Values(Way::FailedVideo, Way::WatchedVideo,
                                                          Way::AdsRemoved)),
                         NameOf);

// Investor

class Investors : public VisitorTest {
 protected:
  // The last of the points by which the investor comes in, where he stops and waits.
  static Vec3 Hall() { return InvestorWay::Instance()->m_ComeInPoints.back()->Position(); }
};

TEST_F(Investors, OneWalksToTheHallAndShinesAndLeavesHoweverHisOfferCloses) {
  Start();
  ASSERT_TRUE(WaitUntil([] { return IsShown("HUDPanel/m_InvestorBtn"); }, 16));
  // Kept to the end of the test, to follow this one investor after the next has come.
  const Ref<Entity> first = Shown<InvestorEntityLogic>().at(0);
  ASSERT_TRUE(WaitUntil([] { return IsShown("Investor/shinningEffect"); }, 60));
  EXPECT_LT(glm::distance(first->GetObject().Position(), Hall()), 0.5f);
  Visit("Investor/click", "InvestorPanel");
  EXPECT_FALSE(IsShown("HUDPanel/m_InvestorBtn"));
  // Leaves the offer without taking it, which must send him away all the same.
  Back();
  Wait(1);
  EXPECT_FALSE(IsShown("Investor/shinningEffect"));
  EXPECT_FALSE(IsShown("Investor/click"));
  EXPECT_GT(glm::distance(first->GetObject().Position(), Hall()), 0.5f) << "on his way out";

  // With the second already waited, this ends half a second before the next investor is due; the
  // wait of up to 1 s below then reaches half a second past that time.
  Wait(InvestorMgrComponent::GetBronTime() - 1.5);
  // Nobody new has come yet, so the one entity there can be is the first investor, if he is still
  // walking out.
  EXPECT_THAT(Shown<InvestorEntityLogic>(), testing::SizeIs(first ? 1 : 0));
  ASSERT_TRUE(WaitUntil([] { return IsShown("HUDPanel/m_InvestorBtn"); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return !first; }, 60)) << "he vanishes at the end of the way out";
  // He was turned down, so the day's count of offers taken has not moved.
  EXPECT_EQ(Saved().Day.Get(Constant::Game::InvestorDayAdCount), 0);
}

TEST_F(Investors, TheOfferGrowsOnlyOnceTodaysCountPassesAThreshold) {
  Start();
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  const DRRebronData& level = *GameEntry::DataTableMgr().GetRebornData();
  ASSERT_GE(content.Limitedaward.size(), 2u);
  // In hundredths of a minute of profit.
  const auto offers_after = [&](int taken) {
    // Add() takes a difference, so this sets the count whatever it was: from 3 to 5 it adds 2.
    Saved().Day.Add(Constant::Game::InvestorDayAdCount,
                    taken - Saved().Day.Get(Constant::Game::InvestorDayAdCount));
    std::set<long> offers;
    // The sets below are equal only if every whole minute in the range came up at least once,
    // which is why there are so many rolls. Rounding to whole hundredths lets the results be
    // compared exactly.
    for (int roll = 0; roll < 60; ++roll)
      offers.insert(std::lround(InvestorMgrComponent::RollOffer() / MinuteProfit() * 100));
    return offers;
  };
  const auto whole_minutes_times = [&](float factor) {
    // With bounds of 2 and 4 minutes and a factor of 1.5 this gives 300, 450 and 600.
    std::set<long> offers;
    for (int minutes = level.Vipcashmin; minutes <= level.Vipcashmax; ++minutes)
      offers.insert(std::lround(minutes * factor * 100));
    return offers;
  };
  EXPECT_EQ(offers_after(0), whole_minutes_times(1));
  // A count equal to the threshold still pays the plain minutes; the first multiplier starts one
  // above it.
  EXPECT_EQ(offers_after(content.Limitedaward[0]), whole_minutes_times(1));
  EXPECT_EQ(offers_after(content.Limitedaward[0] + 1), whole_minutes_times(content.AwardMulti[0]));
  EXPECT_EQ(offers_after(content.Limitedaward[1] + 1), whole_minutes_times(content.AwardMulti[1]));
  // Past the last threshold the last multiplier stays in force, so the index must not run on with
  // the count.
  EXPECT_EQ(offers_after(content.Limitedaward.back() + 10), whole_minutes_times(content.AwardMulti.back()));
}

// The special visitors

class SpecialVisitors : public VisitorTest, public testing::WithParamInterface<bool> {};

TEST_P(SpecialVisitors, EachComesUnderItsConditionWalksAnswersATapAndIsBackAfterARebirth) {
  const bool has_gifts = GetParam();
  // The parameter sets both flags here and the one in PlayerData below, so the visitors who depend
  // on them are present or absent together.
  Stored().Common.HasSantaClaus = has_gifts;
  Stored().Common.HasChuangYe = has_gifts;
  Stored().Famouses.Famouses = {Famous{.sportType = static_cast<int>(SportEnum::Arrow)}};
  StoreText("PlayerData",
            fmt::format(R"({{"objectInt":{{}},"ChuangYeLiBao":{},"firstGuide":false}})", has_gifts));
  Start();
  Wait(1);
  // A null form marks a visitor whom the test does not tap; isAlwaysThere marks one who comes
  // without the gifts too.
  struct Visitor {
    const char* name;
    const char* form;
    const char* close;
    bool isAlwaysThere;
  };
  const Visitor visitors[] = {{"Reception", nullptr, nullptr, true},
                              {"BodybuildingStar", "Sub", "Sub/BtnClose", true},
                              {"SantaClaus", "SantaClausShow", "SantaClausShow/OnClickClose", false},
                              {"TarvoStar", "ZhaocaiMaoForm", "ZhaocaiMaoForm/closeBtn", false}};
  // Run before and after the rebirth, so that the same visitors must be back and walking again. It
  // notes where each one stands, waits 6 s and expects every one to have moved by more than 1.
  const auto expect_all = [&] {
    std::map<std::string, Vec3> shown_at;
    for (const Visitor& visitor : visitors) {
      EXPECT_EQ(IsShown(visitor.name), visitor.isAlwaysThere || has_gifts) << visitor.name;
      if (IsShown(visitor.name)) shown_at[visitor.name] = RequireActive(visitor.name).Position();
    }
    EXPECT_THAT(Shown<FamousEntityLogic>(), testing::SizeIs(1));
    EXPECT_EQ(IsShown("ZhaoCaiMao"), has_gifts);
    Wait(6);
    for (const auto& [name, position] : shown_at) {
      EXPECT_GT(glm::distance(RequireActive(name).Position(), position), 1) << name << " walks";
    }
  };
  expect_all();
  for (const Visitor& visitor : visitors) {
    // Skips a visitor without a form, and one who is hidden because there are no gifts.
    if (visitor.form == nullptr || !IsShown(visitor.name)) continue;
    SCOPED_TRACE(visitor.name);
    Visit(visitor.name, visitor.form);
    ExpectNoScreenProblems();
    Tap(visitor.close);
    Wait(1);
    EXPECT_FALSE(IsFormOpen(visitor.form));
  }
  if (has_gifts) {
    // ZhaoCaiMao opens the same form as TarvoStar, so it is visited apart from the table.
    Visit("ZhaoCaiMao", "ZhaocaiMaoForm");
    EXPECT_THAT(TextOf("ZhaocaiMaoForm/effectText"), HasSubstr("20%"));
    Back();
  }
  Rebirth();
  Wait(1);
  expect_all();
  // The investor's turn must come round again after the rebirth as well, within his usual
  // interval.
  EXPECT_TRUE(
      WaitUntil([] { return IsShown("HUDPanel/m_InvestorBtn"); }, InvestorMgrComponent::GetBronTime()));
}

INSTANTIATE_TEST_SUITE_P(Visitors, SpecialVisitors, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheGifts" : "WithoutGifts"; });

TEST_F(VisitorTest, SantasShowGoesRoundHisTricksAndATapSkipsToTheNext) {
  Stored().Common.HasSantaClaus = true;
  Start();
  Wait(1);
  Visit("SantaClaus", "SantaClausShow");
  // Held by reference across the steps below, so the form has to stay open until the last state is
  // read.
  const Animator& santa = RequireActive("SantaClausShow/animator").Require<Animator>();
  EXPECT_EQ(santa.CurrentState(), "idle");
  // Left alone, the show goes from idle to Leisure2, back to idle and on to Leisure1. The time
  // limits are tight enough to notice a pause that grows.
  EXPECT_TRUE(WaitUntil([&] { return santa.CurrentState() == "Leisure2"; }, 5));
  EXPECT_TRUE(WaitUntil([&] { return santa.CurrentState() == "idle"; }, 1.3));
  EXPECT_TRUE(WaitUntil([&] { return santa.CurrentState() == "Leisure1"; }, 1.1));
  Tap("SantaClausShow/OnClickSantaClaus");
  // Read straight after the tap, with no wait: Leisure1 is cut short, and the next trick starts
  // without an idle between them.
  EXPECT_EQ(santa.CurrentState(), "Leisure3");
  EXPECT_TRUE(WaitUntil([&] { return santa.CurrentState() == "idle"; }, 1.3));
  Back();
  Wait(1);
  EXPECT_FALSE(IsFormOpen("SantaClausShow"));
  // Closing the form must bring the camera's count back to 0.
  EXPECT_EQ(CameraActionMgr::Instance()->CanInputCount(), 0);
}

}  // namespace
}  // namespace fh
