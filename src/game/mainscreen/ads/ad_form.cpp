/*
 * Shows the banked double income and hands out its grants. Opening reads whether a free tutorial
 * grant is due, and from then on UpdateAll redraws the whole form from the saved settings on each
 * update, so a grant only has to change those settings. A press leads to Grant either directly,
 * when the grant is free, or through the callback of a rewarded video.
 */
#include "game/mainscreen/ads/ad_form.h"

#include <cmath>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/hide_camera.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr char kPlacement[] = "double";
constexpr int kLastGrantDiamonds = 80;

ADSetting& Saved() { return GameEntry::SettingMgr().ADSetting; }

// All three must hold: the guide's flag, the right guide, and step 1 or 2 of it. At step 3 the
// grant is no longer free.
bool IsTutorialGrantDue() {
  const GuideSetting& guide = GameEntry::SettingMgr().Guide;
  return guide.IsADDouble && guide.GuideId == Guides::kDoubleIncome &&
         (guide.GuideStepIndex == 1 || guide.GuideStepIndex == 2);
}

}  // namespace

void ADForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(_circles);
  FIELD(_watchedSprite);
  FIELD(_toWatchSprite);
  FIELD(_sliderTime);
  FIELD(_timeText);
  FIELD(_introduceText);
  FIELD(bonusText);
  FIELD(_nextTimeText);
  FIELD(_normalObj);
  FIELD(_btn);
  FIELD(_btn2);
  HANDLER(OnClickGetBtn);
  HANDLER(OnClickClose);
}

void ADForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  HideCameraBehind(*this);
  AdsMgr::Instance()->ReportPlacementOpened(kPlacement);
  // Read once for each opening, so the free grant stays on offer even if the guide moves on while
  // the form is open. Taking the grant clears it.
  _needFree = IsTutorialGrantDue();
  const auto& ads = GameEntry::AdMgr();
  _introduceText->SetText(GameEntry::LocalizationMgr().GetString("ADProfitIntroduce",
                                                                 TimeUtility::ToString(ads.GrantSeconds()),
                                                                 TimeUtility::ToString(ads.LimitSeconds())));
  bonusText->SetText(fmt::format("+{}", kLastGrantDiamonds));
  UpdateAll();
}

void ADForm::OnClose() {
  ShowCameraBehind(*this);
  UGuiForm::OnClose();
}

void ADForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  UpdateAll();
}

bool ADForm::IsFree() const { return _needFree || Saved().IsRemovedAD; }

void ADForm::OnClickGetBtn() {
  PlaySound(SoundId::Click);
  if (!IsFree()) {
    // A video that was watched is honoured even if the form has closed meanwhile.
    AdsMgr::Instance()->ShowReward(kPlacement, this, [this] { Grant(); });
    return;
  }
  // The free path goes round AdsMgr, whose RewardSuccess counts a watched video for the seven-day
  // activity, so it has to be counted here.
  Grant();
  GameEntry::AdMgr().CountForSevenActivity();
  // The exchange clears the flag as it is read, so the gold is paid with the tutorial's grant
  // alone and not on later free presses. With a profit of 100 a minute and a reward of 30 minutes,
  // it adds 3000.
  if (std::exchange(_needFree, false)) {
    const float minutes = GameEntry::DataTableMgr().DrContent().IntroductoryRewards;
    GameEntry::SettingMgr().Common.AddGoldCoin(GameEntry::SportsMgr().GetAllMinuteProfit() * minutes,
                                               _btn2->Position());
  }
}

void ADForm::Grant() {
  GameEntry::AdMgr().AddADCount();
  GameEntry::AdMgr().NeedShowTip = true;
  // Rounded to the nearest whole minute for the banner, so 20.5 minutes are announced as 21.
  const long minutes = std::lround(GameEntry::AdMgr().GrantSeconds() / TimeUtility::kMinuteSeconds);
  OpenUIForm(UIFormId::TiaoFu,
             TiaoFuFormData::Create(GameEntry::LocalizationMgr().GetString("Banner3", minutes)));
  // AddADCount has already raised the count above, so this passes on the sixth grant and the
  // diamonds come once per round of six.
  if (Saved().adCount != ADMgrComponent::kGrantsPerDay) return;
  GameEntry::SettingMgr().Common.AddDiamond(kLastGrantDiamonds, _normalObj->Position());
  AdsMgr::Instance()->ReportDiamondsGained("online", kLastGrantDiamonds);
}

void ADForm::UpdateAll() {
  auto& ads = GameEntry::AdMgr();
  // Must come before the count is read, or a finished lock would still be drawn as used up.
  ads.RenewGrants();

  const int taken = Saved().adCount;
  // With two grants taken, circles 0 and 1 get the watched sprite and the others the unwatched
  // one.
  for (int i = 0; i < std::ssize(_circles); ++i)
    _circles[i]->SetSprite(i < taken ? _watchedSprite : _toWatchSprite);

  const bool is_used_up = taken >= ADMgrComponent::kGrantsPerDay;
  _normalObj->SetActive(!is_used_up);
  _btn->SetActive(!IsFree());
  _btn2->SetActive(IsFree());
  _nextTimeText->GetObject().SetActive(is_used_up);
  if (is_used_up) {
    const std::string wait = TimeUtility::ToString(Saved().nextTime - TimeUtility::Current());
    _nextTimeText->SetText(GameEntry::LocalizationMgr().GetString("NextGetTime", wait));
  }

  // LeftSeconds is already held between 0 and the limit, so the slider gets a fraction: 1800
  // seconds of 7200 give 0.25.
  _sliderTime->SetValue(static_cast<float>(ads.LeftSeconds() / ads.LimitSeconds()));
  _timeText->SetText(TimeUtility::ToString(ads.LeftSeconds()));
}

}  // namespace fh
