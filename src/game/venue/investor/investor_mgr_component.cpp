/*
 * Runs a loop of visits: a timer creates the investor, and InvestorGoOut sends him away and starts
 * the timer again. The serial id links the two halves, and is empty when nobody is here. The offer
 * grows with the current profit per minute and is scaled by the day's count of offers taken, which
 * TakeOffer raises.
 */
#include "game/venue/investor/investor_mgr_component.h"

#include "engine/core/random.h"
#include "framework/entities/entity_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/day_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/investor/investor.h"

namespace fh {
namespace {

constexpr int kSecondsBetweenVisits = 15;

const DRContent& Tuning() { return GameEntry::DataTableMgr().DrContent(); }

float FactorAfter(int offers_taken) {
  // Searched from the last step down, so the thresholds must ascend and each needs a factor at the
  // same index. With thresholds 3 and 6 and factors 0.5 and 0.2, 5 offers give 0.5, while exactly
  // 3 still give 1.
  for (auto step = Tuning().Limitedaward.size(); step-- > 0;) {
    if (offers_taken > Tuning().Limitedaward[step]) return Tuning().AwardMulti.at(step);
  }
  return 1;
}

}  // namespace

int InvestorMgrComponent::GetBronTime() {
  return GameEntry::SettingMgr().ADSetting.IsRemovedAD ? Tuning().Removeinterval : kSecondsBetweenVisits;
}

void InvestorMgrComponent::StartBorn() {
  RestartTimer("CreateInvestor", GetBronTime(), [this] { CreateInvestor(); });
}

void InvestorMgrComponent::CreateInvestor() {
  if (GameEntry::GuideMgr().IsGuiding) {
    // The visit is put off by a full interval. Without this the loop would end here, as nothing
    // else in this method starts the timer.
    StartBorn();
    return;
  }
  const Vec3 start = InvestorWay::Instance()->m_ComeInPoints.at(0)->Position();
  m_InvestorEntitySerialId = EntityExtension::ShowInvestorEntity(InvestorEntityData::Create(start));
}

void InvestorMgrComponent::InvestorGoOut() {
  StartBorn();
  // The id is cleared as it is read, so a second call only restarts the timer and does not send
  // him away twice.
  const std::optional<int> serial_id = std::exchange(m_InvestorEntitySerialId, std::nullopt);
  if (!serial_id) return;
  if (const Ref<Entity> investor = GameEntry::Entity().GetEntity(*serial_id)) {
    investor->GetObject().Require<InvestorEntityLogic>().GoAway();
  } else {
    // The id can exist before its entity does. There is nobody to walk out then, so the showing
    // itself is called off.
    EntityExtension::HideOrDropEntity(serial_id);
  }
}

double InvestorMgrComponent::RollOffer() {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  if (level == nullptr) return 0;
  // At a profit of 100 a minute, a draw of 5 and a factor of 0.5 the offer is 250.
  return GameEntry::SportsMgr().GetAllMinuteProfit() * Random::Int(level->Vipcashmin, level->Vipcashmax + 1) *
         FactorAfter(GameEntry::SettingMgr().Day.Get(Constant::Game::InvestorDayAdCount));
}

void InvestorMgrComponent::TakeOffer(double offer, Vec3 position) {
  SettingMgrComponent& settings = GameEntry::SettingMgr();
  // The count affects later rolls only; this offer was scaled when it was drawn.
  settings.Day.Add(Constant::Game::InvestorDayAdCount, 1);
  settings.Common.AddGoldCoin(offer * GameEntry::CardMgr().BonusFactor(CardId::CustomerRate), position);
}

}  // namespace fh
