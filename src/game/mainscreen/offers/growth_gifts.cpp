/*
 * Works out a row's state from the saved purchase, the claimed ids and the opened sports, so no
 * state is stored that could disagree with them. Claim starts from that same state and changes it
 * by adding the id.
 */
#include "game/mainscreen/offers/growth_gifts.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/collections.h"

namespace fh::GrowthGifts {

State StateOf(const DRGrowGift& gift) {
  const SettingMgrComponent& saved = GameEntry::SettingMgr();
  if (!saved.GrowGift.IsPurchased) return State::NotOwned;
  // Asked before the sport, or a claimed row of a built sport would become claimable again.
  if (Contains(saved.GrowGift.ClaimedIds, gift.Id)) return State::Claimed;
  return saved.SportGroup.IsOpened(ToSportEnum(gift.StadiumName)) ? State::Claimable : State::NotBuilt;
}

Prize Claim(const DRGrowGift& gift, Vec3 from) {
  // A second tap on the same row ends here and pays nothing.
  if (StateOf(gift) != State::Claimable) return Prize::Nothing;
  SettingMgrComponent& saved = GameEntry::SettingMgr();
  saved.GrowGift.ClaimedIds.push_back(gift.Id);
  saved.SaveAtEndOfFrame();
  int& coach_lv = saved.GetCoachSetting(ToSportEnum(gift.StadiumName))->m_TimeImproveLv;
  // A coach at level 0 goes to level 1 and no diamonds are paid; one at level 3 stays there and
  // the diamonds are paid.
  if (coach_lv <= 0) {
    coach_lv = 1;
    return Prize::Coach;
  }
  saved.Common.AddDiamond(gift.DiamondAmount, from);
  return Prize::Diamonds;
}

}  // namespace fh::GrowthGifts
