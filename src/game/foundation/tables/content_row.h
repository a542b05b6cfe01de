// The tuning numbers that belong to no sport, level or day. Times are in seconds unless noted.
#pragma once

#include "framework/data_tables/data_table.h"
#include "game/foundation/tables/cell_reader.h"

namespace fh {

struct DRContent : DataRowBase {
  // Shop boxes.
  int Treasurecost = 0;        // diamonds for a gold box
  float Treasureinterval = 0;  // the gold box's timer
  int Adboxlimit = 0;          // free wood boxes per day
  float Adboxtime = 0;         // between two of them

  // Prize wheel.
  int Lucklevel = 0;  // the sport level that reveals it
  int TurntableTimesPerDay = 0;

  // Double income.
  float Viptime = 0;              // added by one video
  float Viplimit = 0;             // the most that can be banked
  float IntroductoryRewards = 0;  // the tutorial's gift, in minutes of profit
  int FlashingTime = 0;           // left when the countdown starts to flash

  // Timed match.
  float Campaign = 0;  // factor of a doubled reward
  int Matchtime = 0;
  int MatchCD = 0;

  // Offline profit.
  float Offrevenuedecay = 0;  // share of the minute profit that is earned while away

  // Membership.
  int VipFitness = 0;  // percent more customers through the gates
  int Vipspeed = 0;    // percent off a rebirth
  int Vipprotime = 0;  // percent more profit
  int Vipgem = 0;      // diamonds per day

  // Daily sign-in.
  int Checkmultiple = 0;  // factor of a reward claimed with a video

  // Investor.
  int Removeinterval = 0;         // between visits once advertisements are off
  std::vector<int> Limitedaward;  // counts of today's visits above which...
  std::vector<float> AwardMulti;  // ...the offer is multiplied by these

  // Bundle offers.
  int Recommend = 0;      // for which the button stays up
  int Recommendtime = 0;  // period in login days
  int Recommend3 = 0;     // offset in that period of the three-perk bundle
  int Freerecommend = 0;  // its diamonds
  int Recommend2 = 0;     // offset of the two-perk bundle
  int Adrecommend = 0;    // its diamonds

  // Gates.
  int Custom = 0;            // ticket gold per built sport
  float FastAtmosphere = 0;  // length of the opening rush

  // Vending machines.
  std::vector<int> Vendingtime;   // range of the wait for a filling
  std::vector<float> Vendingnum;  // range of a filling, in minutes of profit
  int Vendingmin = 0;             // the least gold after a filling

  // Fast exercise.
  float MoveSpeedUp = 0;      // factor on the walking speed
  float SpeedUp = 0;          // length of the boost
  float SpeedUpBtnTime = 0;   // until a declined offer returns
  float EstimatedIncome = 0;  // as offered, in minutes of profit

  // Newcomer pack.
  float NewComingGateUp = 0;          // fraction added to each gate's rate
  int NewComingDim = 0;               // diamonds
  double NewComingCash = 0;           // gold
  float NewComingProfitInterval = 0;  // between two effects of the fortune cat

  // Bus: the range of its load, in minutes of the gates' rate.
  float BusMinFactor = 0;
  float BusMaxFactor = 0;

  // Cross-promotion button.
  int MarrowfieldShow = 0;  // minutes for which it stays
  int Marrowfield = 0;      // taps after which it is gone for good

  // Columns of the file that no rule uses.
  int Luckinterval = 0, Lucklimit = 0, Lucktime = 0, Chest = 0, Onlinetask = 0, Battle = 0, Buymoney = 0,
      Buyconsume = 0, Buytime = 0, Trainnum = 0, Goldlevel = 0, Vipfacility = 0, Holidaychest = 0,
      Lefttips = 0, Investtime = 0, Christgift = 0, Christtime = 0, Christinterval = 0, Christgem = 0,
      Santatime = 0, Removeintervl = 0, BusConstantNum = 0;
  float Initialmoney = 0, Offline3 = 0, Doublecd = 0, Adtime = 0, Revenuedecay = 0, Expression = 0,
        Vipfirst = 0, NewComingProfit = 0;

  TABLE_COLUMNS(Treasurecost, Treasureinterval, Lucklevel, Luckinterval, Lucklimit, Lucktime, Adboxlimit,
                Adboxtime, Viptime, Viplimit, Initialmoney, Offline3, Doublecd, Adtime, Revenuedecay,
                Campaign, Chest, Onlinetask, Battle, Matchtime, MatchCD, Offrevenuedecay, Buymoney,
                Buyconsume, Buytime, Trainnum, Goldlevel, VipFitness, Vipspeed, Vipprotime, Vipgem,
                Vipfacility, Expression, Checkmultiple, Holidaychest, Removeinterval, Lefttips, Investtime,
                Recommend, Recommendtime, Recommend3, Freerecommend, Recommend2, Adrecommend, Christgift,
                Christtime, Christinterval, Christgem, Santatime, Limitedaward, AwardMulti, Removeintervl,
                Custom, Vendingtime, Vendingnum, Vendingmin, Vipfirst, MoveSpeedUp, IntroductoryRewards,
                SpeedUp, FlashingTime, NewComingProfit, NewComingGateUp, NewComingDim, NewComingCash,
                NewComingProfitInterval, TurntableTimesPerDay, SpeedUpBtnTime, EstimatedIncome,
                FastAtmosphere, BusConstantNum, BusMinFactor, BusMaxFactor, MarrowfieldShow, Marrowfield);
};

}  // namespace fh
