/*
 * Shows the gate model of the current rebirth level and indexes its gates by number. OnShow fills
 * the shared dictionary, UpdateGates sets each gate's look from its level, and OnHide empties it.
 * GetGate reads the same dictionary, so its answer depends on a model being shown.
 */
#include "game/venue/gates/gate_art_mgr.h"

#include "engine/core/run_state.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_mgr_component.h"

namespace fh {
namespace {

RunState<std::map<int, Ref<Gate>>> m_GateDict;

}  // namespace

const std::map<int, Ref<Gate>>& GatesEntityLogic::GateDict() { return *m_GateDict; }

void GatesEntityLogic::OnShow(const UserData& userData) {
  BuildingEntityLogic::OnShow(userData);
  GetObject().SetName("Gates(Clone)");
  m_GateDict->clear();
  // Gates that are not installed are entered too. Were two to share an Id, the later would replace
  // the earlier.
  for (Gate* gate : GetObject().GetAllInChildren<Gate>()) (*m_GateDict)[gate->Id()] = gate;
  UpdateGates();
}

void GatesEntityLogic::OnHide() { m_GateDict->clear(); }

void GatesEntityLogic::UpdateGates() {
  for (const auto& [number, gate] : *m_GateDict) {
    // Level 0 means not installed.
    if (GameEntry::GateMgr().GetLv(number) > 0) {
      gate->Show();
    } else {
      gate->Hide();
    }
  }
}

Ref<Gate> GateArtMgr::GetGate(int number) { return ValueOrZero(*m_GateDict, number); }

void GateArtMgr::ShowArt() {
  const DRRebronData* level = GameEntry::DataTableMgr().GetRebornData();
  if (level == nullptr) return;
  AddAsyncEntity(gates_.Show<GatesEntityLogic>(level->GatesId));
  // A model that is already there gets its gates refreshed now; one still to appear does it in its
  // own OnShow.
  if (auto* shown = gates_.LogicAs<GatesEntityLogic>()) shown->UpdateGates();
}

}  // namespace fh
