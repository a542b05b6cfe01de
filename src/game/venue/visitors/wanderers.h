// The three wanderers, each with its own points and act, and the form that a tap on each opens.
#pragma once

#include "game/presentation/taps/base_click_eventer.h"
#include "game/venue/visitors/common_random_human_entity_logic.h"

namespace fh {

using SantaClausEntityLogicData = EntranceData;
using TarvoEntityLogicData = EntranceData;

class SantaClausEntityLogic final : public CommonRandomHumanEntityLogic {
 private:
  const std::vector<Ref<Object>>& GetWayPoints() const override;
  Routine DoAction(Ref<Customer> person, Vec3 forward) override;
};

// The star visitor, who runs half the time.
class TarvoStarEntityLogic final : public CommonRandomHumanEntityLogic {
 public:
  void OnHide() override;

 private:
  const std::vector<Ref<Object>>& GetWayPoints() const override;
  Routine DoAction(Ref<Customer> person, Vec3 forward) override;
  void GoTo(Vec3 position, CustomerAction on_arrival) override;
  void MakeEntrance() override;
  void ShowEffect() override;
};

class BodybuildingStarEntitylogic final : public CommonRandomHumanEntityLogic {
 private:
  const std::vector<Ref<Object>>& GetWayPoints() const override;
  Routine DoAction(Ref<Customer> person, Vec3 forward) override;
};

struct SantaClausClickEventer final : BaseClickEventer {
  void OnClick() override;
};

struct TarvoClickEventer final : BaseClickEventer {
  void OnClick() override;
};

struct BodybuildingStarClickEventer final : BaseClickEventer {
  void OnClick() override;
};

}  // namespace fh
