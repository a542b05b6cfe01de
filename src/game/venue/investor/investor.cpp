/*
 * Walks the investor along two lists of scene points and switches his glow and tap target to
 * match. Showing the entity places him, sends him down the way in and brings up the button on the
 * main screen; GoAway later sends him down the way out, where he hides himself. A tap on him goes
 * to the main screen's button handler.
 */
#include "game/venue/investor/investor.h"

#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/entities/entity_id.h"
#include "game/venue/customers/customer.h"

namespace fh {

void InvestorWay::Describe(Fields& fields) {
  FIELD(m_ComeInPoints);
  FIELD(m_GoOutPoints);
}

void Investor::Describe(Fields& fields) {
  FIELD(shinningEffect);
  FIELD(click);
  FIELD(clickEffect);
}

void Investor::SetShinning(bool isShinning) {
  shinningEffect->SetActive(isShinning);
  clickEffect->SetActive(isShinning);
}

void InvestorClickEventer::OnClick() {
  if (const auto hud = HUDForm::Instance()) hud->OnClickInvestorButton();
}

Pooled<InvestorEntityData> InvestorEntityData::Create(Vec3 wPosition) {
  auto data = ReferencePool::Acquire<InvestorEntityData>();
  data->WorldPostion = wPosition;
  return data;
}

void InvestorEntityLogic::OnShow(const UserData& userData) {
  PersonEntityLogic::OnShow(userData);
  m_Investor = GetObject().Require<Investor>();
  m_Investor->SetShinning(false);
  const auto* data = userData.As<InvestorEntityData>();
  // Without a start position or a main screen to make the offer on, the visit is dropped before he
  // starts walking.
  if (data == nullptr || !HUDForm::Instance()) {
    EntityExtension::TryHideEntity(GetEntity().Id());
    return;
  }
  const auto& way_in = InvestorWay::Instance()->m_ComeInPoints;
  // This runs on arrival, long after OnShow has returned, so it holds its own copies of the
  // investor and the direction. The way in must have at least one point.
  const auto wait = [investor = m_Investor, forward = way_in.back()->Forward()](Ref<Customer> body) {
    body->StartRoutine(body->SetDirection(forward));
    investor->SetShinning(true);
  };
  GetCustomer().PlaceAt(data->WorldPostion);
  // He is placed at the position handed in, which the manager takes from point 0, so the walk
  // begins with point 1.
  GetCustomer().ContinuityGoTo(way_in, wait, /*startIndex=*/1);
  m_Investor->ClickObj().SetActive(true);
  HUDForm::Instance()->ShowInvestorButton();
}

void InvestorEntityLogic::GoAway() {
  m_Investor->ClickObj().SetActive(false);
  m_Investor->SetShinning(false);
  const auto& way_out = InvestorWay::Instance()->m_GoOutPoints;
  const int length = static_cast<int>(way_out.size());
  const auto vanish = [](Ref<Customer> body) { EntityExtension::TryHideEntity(body->entityID); };
  GetCustomer().ContinuityGoTo(way_out, vanish,
                               std::clamp(length - GetCustomer().ContinuityCount(), 0, length - 1));
}

std::optional<int> EntityExtension::ShowInvestorEntity(Pooled<InvestorEntityData> data) {
  if (!HasRow(EntityId::Investor)) return std::nullopt;
  return ShowEntity<InvestorEntityLogic>(EntityId::Investor, std::move(data));
}

}  // namespace fh
