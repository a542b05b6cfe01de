// The wallet, the rebirth level and the one-time flags. Gold is a finite whole number, neither currency goes
// below zero, and every change fires an event of wallet_events.h. A change of diamonds is saved at the end of
// its frame, together with the rest of the action that caused it.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "game/foundation/constants.h"
#include "game/foundation/settings/base_setting_object.h"
#include "game/sports/sport_enum.h"

namespace fh {

// What a sport keeps across rebirths.
struct SportForeverSetting {
  SportEnum sportEnum = SportEnum::None;
  int sportedCustomerCount = 0;
  bool isFirstBuild = false;  // has been built at least once

  void Describe(Fields& fields);
};

struct CommonSetting : SettingObject<CommonSetting> {
  static constexpr char settingName[] = "Setting.Common";

  double goldcoin = Constant::Game::DEFAULT_GOLD;
  int language = 0;  // the Language of the first run
  int RebronLv = 1;
  double lastGameTime = 0;  // offline profit counts from this TimeUtility::Current()
  int diamond = 0;
  int collectVending = 0;
  std::vector<SportForeverSetting> SportForeverSettings;
  bool IsOpenAudio = true;
  int OnlineDay = 1;
  bool IsSHowFiveStar = false;  // the rating prompt has been raised
  double GameSeconds = 0;       // played in all
  // The offers that are held.
  bool HasChuangYe = false;  // the starter pack
  bool offlineVip = false;
  bool IsSpecialDiscount = false;  // the golden statue
  bool IsRec3 = false;             // the larger bundle
  bool IsRec2 = false;
  bool HasSantaClaus = false;

  // Each gives false and changes nothing when the wallet is short. So it does, with an error, for an amount
  // that is negative or not finite, and for spending 0. `position` is where the reward flies from.
  bool AddGoldCoin(double coin, std::optional<Vec3> position = std::nullopt);
  bool TakeOffGoldCoin(double coin);
  bool AddDiamond(int amount, std::optional<Vec3> position = std::nullopt);
  bool TakeOffDiamond(int amount);
  double GetGoldCoin() const { return goldcoin; }
  int GetDiamond() const { return diamond; }

  // The wallet's part of a rebirth.
  void RebronSetting();
  // Made at first use, which moves the others.
  SportForeverSetting& GetSportForeverSetting(SportEnum sport);

  void Describe(Fields& fields) override;
  // Also stamps the time and the language.
  void InitDefaultSetting() override;
  bool IsValid() const override;

 private:
  void SetGold(double total, std::optional<Vec3> position);
  void SetDiamonds(int total, std::optional<Vec3> position);
};

}  // namespace fh
