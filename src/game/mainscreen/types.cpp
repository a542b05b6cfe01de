/*
 * Enters the component classes of the main screen in ComponentTypes, with one call for each group
 * of related classes. The classes are passed as template arguments, which is why the header of
 * each group is included here. A new component that a template is to name needs its header above
 * and its name in one of the calls.
 */
#include "game/mainscreen/types.h"

#include "game/mainscreen/ads/ad_buttons.h"
#include "game/mainscreen/ads/ad_form.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/ads/double_ad_button.h"
#include "game/mainscreen/ads/remove_ad_form.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/cross_promotion_button.h"
#include "game/mainscreen/hud/hud_attention.h"
#include "game/mainscreen/hud/hud_daily_rewards.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/mainscreen/hud/hud_offers.h"
#include "game/mainscreen/hud/hud_spectator_button.h"
#include "game/mainscreen/hud/hud_team_button.h"
#include "game/mainscreen/hud/hud_tip_banner.h"
#include "game/mainscreen/notifications/notification_mgr_component.h"
#include "game/mainscreen/offers/gold_statue.h"
#include "game/mainscreen/offers/grow_gift_form.h"
#include "game/mainscreen/offers/perk_forms.h"
#include "game/mainscreen/offers/subscription_form.h"
#include "game/mainscreen/offers/timed_offer_forms.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/mainscreen/sevendays/hud_seven_days.h"
#include "game/mainscreen/sevendays/seven_activity_form.h"
#include "game/mainscreen/sevendays/seven_activity_items.h"
#include "game/mainscreen/sevendays/seven_reward_form.h"
#include "game/mainscreen/shop/card_reveal.h"
#include "game/mainscreen/shop/shop_form.h"
#include "game/mainscreen/shop/shop_items.h"
#include "game/mainscreen/signin/sign_form.h"
#include "game/mainscreen/signin/sign_widgets.h"
#include "game/mainscreen/speedup/fast_exercise_form.h"
#include "game/mainscreen/topbar/always_form.h"
#include "game/mainscreen/topbar/flying_reward.h"
#include "game/mainscreen/wheel/get_some_form.h"
#include "game/mainscreen/wheel/turntable_form.h"

namespace fh {

void AddMainScreenTypes() {
  ComponentTypes::Add<ADMgrComponent, AdsMgr, NotificationMgrComponent, PopFormMgrComponent>();
  // The bar refers to its two flights as FlyingReward components, so both classes are needed to
  // build it.
  ComponentTypes::Add<AlwaysForm, FlyingReward>();
  ComponentTypes::Add<CrossPromotionButton, HUDAttention, HUDDailyRewards, HUDForm, HUDMenu, HUDOffers,
                      HUDSpectatorButton, HUDTeamButton, HUDTipBanner>();
  ComponentTypes::Add<AdCanWatchButtonAnimation, AdWaitingButton, AdWaitingClaimButton,
                      AdWaitingClaimMaxButton, DoubleAdButton, VideoMark>();
  // FastExerciseForm stands with the advertising forms because it is an offer paid for with a
  // video. Its base, VideoOfferForm, isn't entered itself.
  ComponentTypes::Add<ADForm, BuyRemoveADPanel, FastExerciseForm, RemoveADForm>();
  ComponentTypes::Add<ChuangYeForm, GoldStatue, GoldStatueClickEventer, GrowGiftForm, GrowGiftItem,
                      OfflineVipForm, OnePlusForm, SantaClausForm, SpecialDiscountForm, SubscriptionForm>();
  // SignDayView is listed beside SignItem, which derives from it, because the detail panel of
  // SignForm is a plain SignDayView while the cells are SignItems.
  ComponentTypes::Add<SignBasketballAnimationsController, SignDayView, SignForm, SignItem, SignItemGroup,
                      SignUIFlow>();
  ComponentTypes::Add<HUDSevenDays, SevenActivityDayTab, SevenActivityForm, SevenActivityItem,
                      SevenActivityProcessRewardItem, SevenRewardForm>();
  ComponentTypes::Add<CardReveal, ShopCashItem, ShopDiamondItem, ShopForm>();
  // Only the two forms of the wheel are components. PrizeWheel is a set of free functions, and
  // GetSomeFormData is passed as the data of a form, so neither belongs here.
  ComponentTypes::Add<GetSomeForm, TurntableForm>();
}

}  // namespace fh
