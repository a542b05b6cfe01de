/*
 * Holds the player's two currencies and the records kept beside them. The public add and take
 * methods check the amount first, then hand the new total to SetGold or SetDiamonds, which store
 * it and fire its event. IsValid holds an object to the same lower bounds that those checks keep
 * during play.
 */
#include "game/foundation/settings/common_setting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/objects/fields.h"
#include "framework/localization/localization_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/utilities/collections.h"
#include "game/foundation/utilities/time_utility.h"

namespace fh {
namespace {

constexpr char kAddRefused[] = "AddGoldCoin coin muse >= 0 !";
constexpr char kTakeOffRefused[] = "TakeOffGoldCoin coin muse >= 0 !";

bool Refuse(std::string_view reason) {
  Log::Error("{}", reason);
  return false;
}

}  // namespace

void SportForeverSetting::Describe(Fields& fields) {
  FIELD(sportEnum);
  FIELD(sportedCustomerCount);
  FIELD(isFirstBuild);
}

bool CommonSetting::AddGoldCoin(double coin, std::optional<Vec3> position) {
  // NaN compares false with everything, so the sign test alone would let it into the wallet.
  if (!std::isfinite(coin) || coin < 0) return Refuse(kAddRefused);
  // Two finite amounts can still add up to infinity, hence the cap at the largest double.
  SetGold(std::min(goldcoin + coin, std::numeric_limits<double>::max()), position);
  return true;
}

bool CommonSetting::TakeOffGoldCoin(double coin) {
  if (!std::isfinite(coin) || coin <= 0) return Refuse(kTakeOffRefused);
  if (goldcoin < coin) return false;
  SetGold(goldcoin - coin, std::nullopt);
  return true;
}

bool CommonSetting::AddDiamond(int amount, std::optional<Vec3> position) {
  if (amount < 0) return Refuse(kAddRefused);
  // Lowering the balance before the addition keeps the sum within int: with 2147483600 held and
  // 100 added, it drops to 2147483547 and ends at 2147483647.
  SetDiamonds(std::min(diamond, std::numeric_limits<int>::max() - amount) + amount, position);
  return true;
}

bool CommonSetting::TakeOffDiamond(int amount) {
  if (amount <= 0) return Refuse(kTakeOffRefused);
  if (diamond < amount) return false;
  SetDiamonds(diamond - amount, std::nullopt);
  return true;
}

void CommonSetting::SetGold(double total, std::optional<Vec3> position) {
  // The event below carries the rounded total: 10.5 is stored and reported as 10, 11.5 as 12.
  goldcoin = std::nearbyint(total);  // Halves go to the even neighbour.
  auto args = ReferencePool::Acquire<GoldUpdateEventArgs>();
  args->Fill(goldcoin, position);
  GameEntry::Event().Fire(std::move(args));
}

void CommonSetting::SetDiamonds(int total, std::optional<Vec3> position) {
  diamond = total;
  GameEntry::SettingMgr().SaveAtEndOfFrame();
  auto args = ReferencePool::Acquire<DiamondUpdateEventArgs>();
  args->Fill(diamond, position);
  GameEntry::Event().Fire(std::move(args));
}

// Diamonds, RebronLv and the sport records stay as they are. Moving the time on keeps offline
// profit from reaching back before the rebirth.
void CommonSetting::RebronSetting() {
  lastGameTime = TimeUtility::Current();
  SetGold(Constant::Game::DEFAULT_GOLD, std::nullopt);
}

SportForeverSetting& CommonSetting::GetSportForeverSetting(SportEnum sport) {
  SportForeverSetting* known = FindBy(SportForeverSettings, &SportForeverSetting::sportEnum, sport);
  // A reference from an earlier call must not be used after a call that adds a sport, since the
  // vector may have moved its records.
  return known != nullptr ? *known
                          : SportForeverSettings.emplace_back(SportForeverSetting{.sportEnum = sport});
}

void CommonSetting::Describe(Fields& fields) {
  FIELD(goldcoin);
  FIELD(language);
  FIELD(RebronLv);
  FIELD(lastGameTime);
  FIELD(diamond);
  FIELD(collectVending);
  FIELD(SportForeverSettings);
  FIELD(IsOpenAudio);
  FIELD(OnlineDay);
  FIELD(IsSHowFiveStar);
  FIELD(GameSeconds);
  FIELD(HasChuangYe);
  FIELD(offlineVip);
  FIELD(IsSpecialDiscount);
  FIELD(IsRec3);
  FIELD(IsRec2);
  FIELD(HasSantaClaus);
}

void CommonSetting::InitDefaultSetting() {
  SettingObject::InitDefaultSetting();
  language = static_cast<int>(LocalizationComponent::SystemLanguage());
  // Left at 0, offline profit would count from the zero of the clock.
  lastGameTime = TimeUtility::Current();
}

bool CommonSetting::IsValid() const {
  const auto is_of_a_sport = [](const SportForeverSetting& record) { return IsSport(record.sportEnum); };
  return RebronLv >= 1 && goldcoin >= 0 && diamond >= 0 &&
         std::ranges::all_of(SportForeverSettings, is_of_a_sport);
}

}  // namespace fh
