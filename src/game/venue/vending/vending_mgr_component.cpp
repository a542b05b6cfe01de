/*
 * Customers are sent to the nearest active machine or straight on to their next step. The machines
 * are loaded as one group, and the number of built sports then decides which of them are active.
 */
#include "game/venue/vending/vending_mgr_component.h"

#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/venue/vending/vending.h"

namespace fh {
namespace {

constexpr int kSportsPerMachine = 3;

}  // namespace

bool VendingMgrComponent::GoTo(Ref<Customer> customer, CustomerAction callback) const {
  const Ref<Vending> machine = GetNearestVending(customer->Position());
  // Only the nearest machine is asked; a full one is not replaced by the next nearest.
  if (!machine || !machine->CanGoTo()) {
    callback(customer);
    return false;
  }
  machine->GoTo(customer, std::move(callback));
  return true;
}

Ref<Vending> VendingMgrComponent::GetNearestVending(Vec3 position) const {
  // std::ranges::min needs a range that is not empty. Among equally near machines it gives the one
  // that appeared first.
  if (Vending::OpenedVendings().empty()) return nullptr;
  return std::ranges::min(Vending::OpenedVendings(), {}, [&](const Ref<Vending>& machine) {
    return glm::distance(machine->Position(), position);
  });
}

void VendingMgrComponent::UpdateAll(Action callback) const {
  VendingArtMgr::Instance()->UpdateArt(std::move(callback));
}

void VendingMgrComponent::ClearAllVendings() const {
  for (const Ref<Vending>& machine : Vending::OpenedVendings()) machine->Clear();
}

void VendingGroupEntity::Describe(Fields& fields) { FIELD(_vendings); }

void VendingEntityLogic::UpdateState() const {
  const auto sports = static_cast<int>(GameEntry::SettingMgr().SportGroup.m_OpenedSports.size());
  for (int index = 0; const Ref<Vending>& machine : GetObject().Require<VendingGroupEntity>()._vendings) {
    // One to three sports show one machine, and the fourth adds a second. With none, -1 / 3 is 0
    // in whole numbers, so the first machine shows even then.
    machine->GetObject().SetActive(index++ <= (sports - 1) / kSportsPerMachine);
  }
}

void VendingArtMgr::ShowArt() {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  AddAsyncEntity(group_.Show<VendingEntityLogic>(level != nullptr ? level->VendingsId : -1));
  // The machines can be switched only once the group has loaded.
  WhenLoaded([this] {
    if (const auto* group = group_.LogicAs<VendingEntityLogic>()) group->UpdateState();
  });
}

}  // namespace fh
