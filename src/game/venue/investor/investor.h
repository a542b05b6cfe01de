// The investor walks in from the street, waits glowing behind the gates until the player has seen the offer,
// and walks out again.
#pragma once

#include <optional>
#include <vector>

#include "game/presentation/entities/base_single_mono.h"
#include "game/presentation/taps/base_click_eventer.h"
#include "game/venue/customers/person_entity_logic.h"

namespace fh {

// The way in runs from where the investor appears to where he waits, and the way out mirrors it.
struct InvestorWay final : BaseSingleMono<InvestorWay> {
  void Describe(Fields& fields) override;

  std::vector<Ref<Object>> m_ComeInPoints;
  std::vector<Ref<Object>> m_GoOutPoints;
};

class Investor final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetShinning(bool isShinning);
  Object& ClickObj() const { return *click; }

 private:
  Ref<Object> shinningEffect;
  Ref<Object> click;
  Ref<Object> clickEffect;
};

class InvestorClickEventer final : public BaseClickEventer {
 public:
  void OnClick() override;
};

struct InvestorEntityData : Reference {
  static Pooled<InvestorEntityData> Create(Vec3 wPosition);

  Vec3 WorldPostion{};
};

class InvestorEntityLogic final : public PersonEntityLogic {
 public:
  void OnShow(const UserData& userData) override;

  // From however far he has come. The entity hides itself at the end of the way out.
  void GoAway();

 private:
  Ref<Investor> m_Investor;
};

namespace EntityExtension {

// None, silently, when the row is missing.
std::optional<int> ShowInvestorEntity(Pooled<InvestorEntityData> data);

}  // namespace EntityExtension

}  // namespace fh
