/*
 * Checks how the wallet rounds, refuses and limits changes to gold and diamonds, and what it
 * announces. The fixture puts the event and settings components on one object and records the gold
 * events. Those are delivered by Step, so a test has to step before it looks at them.
 */
#include <limits>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/wallet_events.h"
#include "support/engine_test.h"

namespace fh {
namespace {

class Wallet : public EngineTest {
 protected:
  Wallet() {
    events.Subscribe<GoldUpdateEventArgs>(&events, [this](const auto& args) { gold_events.push_back(args); });
  }

  // The order matters: `events` and `wallet` are both initialised from `services`.
  Object& services = Object::Create("Services");
  EventComponent& events = services.Add<EventComponent>();
  CommonSetting& wallet = services.Add<SettingMgrComponent>().Common;
  std::vector<GoldUpdateEventArgs> gold_events;
};

TEST_F(Wallet, GoldStaysWholeWithHalvesGoingToEven) {
  // Starting from 10, 10.5 becomes 10, 11.5 becomes 12 and 7.5 becomes 8, the even neighbour in
  // each case.
  for (const auto& [change, total] : {std::pair{0.5, 10}, {1.5, 12}, {0.49, 10}, {-2.5, 8}, {-10.0, 0}}) {
    wallet.goldcoin = 10;
    EXPECT_TRUE(change > 0 ? wallet.AddGoldCoin(change) : wallet.TakeOffGoldCoin(-change));
    EXPECT_EQ(wallet.GetGoldCoin(), total) << change;
  }
}

TEST_F(Wallet, ARefusalChangesNothingAndTellsNobody) {
  wallet.goldcoin = 100;
  wallet.diamond = 5;
  // Refused although the remaining -0.4 would round to 0.
  EXPECT_FALSE(wallet.TakeOffGoldCoin(100.4));
  EXPECT_FALSE(wallet.TakeOffDiamond(6));

  errors.Expect("coin muse >= 0 !");
  for (const double amount : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(wallet.AddGoldCoin(amount));
    EXPECT_FALSE(wallet.TakeOffGoldCoin(amount));
  }
  EXPECT_FALSE(wallet.TakeOffGoldCoin(0));
  EXPECT_FALSE(wallet.AddDiamond(-1));
  EXPECT_FALSE(wallet.TakeOffDiamond(0));
  // Gives any event that was queued by mistake the chance to arrive before the list is checked.
  Step();
  EXPECT_EQ(wallet.goldcoin, 100);
  EXPECT_EQ(wallet.diamond, 5);
  EXPECT_TRUE(gold_events.empty());
}

TEST_F(Wallet, BothCurrenciesStopAtTheirLargestValue) {
  // The second round would reach 3e308 and 4,000,000,000, beyond what double and int hold. It
  // still succeeds, with the totals held at the maximum.
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(wallet.AddGoldCoin(1.5e308));
    EXPECT_TRUE(wallet.AddDiamond(2'000'000'000));
  }
  EXPECT_EQ(wallet.goldcoin, std::numeric_limits<double>::max());
  EXPECT_EQ(wallet.diamond, std::numeric_limits<int>::max());
}

TEST_F(Wallet, EachEventCarriesTheTotalAndPlaceOfItsOwnChange) {
  wallet.AddGoldCoin(5, Vec3{1, 2, 3});
  // Both changes happen before any event is delivered. An event that read the wallet on delivery
  // would show 20000 twice.
  wallet.RebronSetting();
  EXPECT_TRUE(gold_events.empty());
  Step();
  ASSERT_EQ(gold_events.size(), 2u);
  EXPECT_EQ(gold_events[0].m_Gold, 20005);
  EXPECT_EQ(gold_events[0].m_Position, Vec3(1, 2, 3));
  EXPECT_EQ(gold_events[1].m_Gold, 20000);
  EXPECT_EQ(gold_events[1].m_Position, std::nullopt);
}

}  // namespace
}  // namespace fh
