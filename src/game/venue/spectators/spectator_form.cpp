/*
 * Offers extra gold for the taps of one cheer cycle and pays it out. The opener passes the sport
 * and the tap count in a SpectatorFormData; OnOpen() turns the count into an amount once, and
 * Grant() pays that same amount.
 */
#include "game/venue/spectators/spectator_form.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/venue/spectators/spectator_mgr_component.h"

namespace fh {

Pooled<SpectatorFormData> SpectatorFormData::Create(fh::SportEnum sportEnum, int clickCount) {
  // Pooled objects are used again, so both fields are set on every call.
  auto data = ReferencePool::Acquire<SpectatorFormData>();
  data->SportEnum = sportEnum;
  data->ClickCount = clickCount;
  return data;
}

void SpectatorForm::Describe(Fields& fields) {
  DescribeOffer(fields);
  FIELD(diamondText);
  FIELD(infoText);
  FIELD(claimTexts);
  HANDLER(OnClickCloseBtn);
}

void SpectatorForm::OnOpen(const UserData& userData) {
  VideoOfferForm::OnOpen(userData);
  AdsMgr::Instance()->ReportPlacementOpened(Placement());
  const auto* data = userData.As<SpectatorFormData>();
  if (data == nullptr || Table<DRSportSpectator>().GetDataRow(SportNumber(data->SportEnum)) == nullptr) {
    // Without data, or for a sport that has no row in the table, there is nothing to offer.
    CloseForm(false);
    return;
  }
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  _diamond = SpectatorMgrComponent::RewardFor(data->ClickCount);
  diamondText->SetText(ToUString(_diamond));
  infoText->SetText(texts.GetString("AudienceInfo", data->ClickCount));
  NameReward(texts.GetString("AudienceReward"));
  // These labels name the full multiple, while _diamond is only the part on top of what the taps
  // have paid: with a multiplier of 3, twice the gold of the taps.
  for (const Ref<Text>& label : claimTexts)
    label->SetText(texts.GetString("AudienceInfo3", GameEntry::DataTableMgr().DRAudience().Multiplier));
}

void SpectatorForm::Grant() {
  CloseForm(false);
  GameEntry::SettingMgr().Common.AddGoldCoin(_diamond, ButtonPosition());
}

}  // namespace fh
