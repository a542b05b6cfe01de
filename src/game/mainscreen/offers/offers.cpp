/*
 * Checks and sets the saved mark of an offer, then gives what goes with it, such as diamonds or a
 * notice to the main screen. Lasting marks go through Take, which asks for a save at the end of
 * the frame, so what the grant changes after it is saved as well. The membership instead keeps a
 * count in the day's settings. The queries read the same marks, so forms and grants agree on what
 * is held.
 */
#include "game/mainscreen/offers/offers.h"

#include <utility>

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/venue/customers/customer_mgr_component.h"

namespace fh::Offers {
namespace {

constexpr char kMembershipCounter[] = "HasGetSubs";

SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }
CommonSetting& Common() { return Saved().Common; }
const DRContent& Content() { return GameEntry::DataTableMgr().DrContent(); }

// False for an offer that is held already.
bool Take(bool& is_held) {
  // Sets the mark and reads its old value in one step. An offer not yet held goes on to the save;
  // one already held stays held and asks for none.
  if (std::exchange(is_held, true)) return false;
  Saved().SaveAtEndOfFrame();
  return true;
}

// Without a main screen the notice is dropped and the grant still stands.
void TellMainScreen(void (HUDForm::*notice)()) {
  if (const auto hud = HUDForm::Instance()) (*hud.*notice)();
}

}  // namespace

bool GrantOfflineManager() {
  if (!Take(Common().offlineVip)) return false;
  AdsMgr::Instance()->VXEventAdjust("DORVGuideFinish");
  TellMainScreen(&HUDForm::CloseOnePlusActive);
  return true;
}

bool GrantGoldStatue(Vec3 from) {
  if (!Take(Common().IsSpecialDiscount)) return false;
  Common().AddDiamond(kStatueDiamonds, from);
  TellMainScreen(&HUDForm::CloseOnePlusActive);
  return true;
}

bool GrantFestivalGift(Vec3 from) {
  if (!Take(Common().HasSantaClaus)) return false;
  GameEntry::CustomerMgr().NeedShowSantaClaus = false;
  PlayBackgroundMusic();
  Common().AddDiamond(kFestivalDiamonds, from);
  TellMainScreen(&HUDForm::HideSantaClausBtn);
  return true;
}

// The pack is recorded in two places, and either one is enough to count as held.
bool HasStarterPack() { return Common().HasChuangYe || PlayerData::Data().ChuangYeLiBao; }

bool GrantStarterPack(Vec3 from) {
  if (HasStarterPack()) return false;
  // The result is not needed, since the check above has shown this mark to be unset. Both records
  // are set, so they agree from here on.
  Take(Common().HasChuangYe);
  PlayerData::Data().ChuangYeLiBao = true;
  Common().AddDiamond(Content().NewComingDim, from);
  Common().AddGoldCoin(Content().NewComingCash, from);
  TellMainScreen(&HUDForm::InitChuangYe);
  GameEntry::CustomerMgr().TarvoStarBorn(true);
  return true;
}

void OfferStarterPack() {
  if (!HasStarterPack() && Saved().SportGroup.IsOpened(SportEnum::Basketball))
    GameEntry::PopFormMgr().PushForm(UIFormId::ChuangYe);
}

// One perk is enough for the smaller bundle: a player who has only the ads removed is offered that
// one.
Bundle BundleOnOffer() {
  const bool has_any = Saved().ADSetting.IsRemovedAD || Common().offlineVip || Common().IsSpecialDiscount;
  return has_any ? Bundle::Smaller : Bundle::Larger;
}

int DiamondsOf(Bundle bundle) {
  // The column names do not tell the sizes: Freerecommend belongs to the larger bundle and
  // Adrecommend to the smaller.
  return bundle == Bundle::Larger ? Content().Freerecommend : Content().Adrecommend;
}

// Either bundle rules out both, so a player gets one of them at most.
bool HasBundle() { return Common().IsRec3 || Common().IsRec2; }

bool GrantBundle(Bundle bundle) {
  if (HasBundle()) return false;
  Take(bundle == Bundle::Larger ? Common().IsRec3 : Common().IsRec2);
  // The perks are set directly and not through their own grants, so the statue's 300 diamonds do
  // not come on top of the bundle's. Perks already held simply stay true.
  Saved().ADSetting.IsRemovedAD = Common().offlineVip = Common().IsSpecialDiscount = true;
  Common().AddDiamond(DiamondsOf(bundle), Vec3{0});
  TellMainScreen(&HUDForm::CloseOnePlusActive);
  return true;
}

bool GrantGrowthGift() { return Take(Saved().GrowGift.IsPurchased); }

// A count of zero or less means that today's diamonds have not been taken.
bool AreMembershipDiamondsWaiting() { return Saved().Day.Get(kMembershipCounter) <= 0; }

bool GrantMembershipDiamonds(Vec3 from) {
  if (!AreMembershipDiamondsWaiting()) return false;
  Saved().Day.Set(kMembershipCounter, 1);
  Common().AddDiamond(Content().Vipgem, from);
  TellMainScreen(&HUDForm::BuyDingyueGet);
  return true;
}

}  // namespace fh::Offers
