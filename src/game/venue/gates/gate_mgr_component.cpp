/*
 * Answers questions about the gates from three sources: the saved settings say which gates are
 * installed and at what level, the tables turn a level into volume, line length and price, and the
 * shown gates give the actual lines. Little is stored here, so a changed setting counts at the
 * next call. Install and Upgrade check, take the gold, change the settings, and only then refresh
 * the art and report the purchase.
 */
#include "game/venue/gates/gate_mgr_component.h"

#include "engine/time/time.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/content_row.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/ads/profit_multiple.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/camera/camera_focus_info.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/floating_numbers/hud_manager.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/progression/rebirth/rebron_mgr_component.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_line_up_point.h"

namespace fh {
namespace {

constexpr float kTicketTextHeight = 3;

// The price column of each gate, at index gate number - 1. The table row is the level, so a price
// is found by both. A new gate needs its own entry here, since a missing one would be a null
// member pointer.
constexpr std::array<double DRGateData::*, kGateCount> kUpgradePrices = {
    &DRGateData::Gate1Upgrade, &DRGateData::Gate2Upgrade, &DRGateData::Gate3Upgrade,
    &DRGateData::Gate4Upgrade, &DRGateData::Gate5Upgrade, &DRGateData::Gate6Upgrade};

CommonSetting& Common() { return GameEntry::SettingMgr().Common; }
GateGroupSetting& Saved() { return GameEntry::SettingMgr().GateGroup; }
const DRContent& Tuning() { return GameEntry::DataTableMgr().DrContent(); }

int BuiltSports() { return static_cast<int>(GameEntry::SettingMgr().SportGroup.m_OpenedSports.size()); }

// A level without a row serves nobody. That is how a gate that is not installed, whose level is 0,
// comes to a volume of 0.
float VolumeAt(int lv) {
  const DRGateData* row = Table<DRGateData>().GetDataRow(lv);
  return row != nullptr ? row->MinVolume : 0;
}

float CardFactor() { return GameEntry::CardMgr().BonusFactor(CardId::GateVolume); }

// A price of 0 stands for nothing to buy, so it is refused and not treated as free.
bool CanPay(double price) { return price > 0 && price <= Common().goldcoin; }

// Call it after the settings have changed, as it redraws from them and reports the new level. The
// rebirth level is reported less one, so level 1 goes out as 0.
void ShowPurchase(const GateSetting& bought, std::string kind) {
  GateArtMgr::Instance()->UpdateArt({});
  AdsMgr::Instance()->TAEventPropertie("enterence", {{"door_index", std::to_string(bought.ID)},
                                                     {"door_lev", std::to_string(bought.lv)},
                                                     {"birth_lev", std::to_string(Common().RebronLv - 1)},
                                                     {"btn_pos", std::move(kind)}});
  // The gate may have no art on show yet. The effect is then skipped, and the purchase still
  // stands.
  if (const Ref<Gate> gate = GateArtMgr::GetGate(bought.ID)) {
    EffectMgr::Instance()->Play(EffectName::Upgrade, gate->GetObject().Position());
  }
}

}  // namespace

bool GateMgrComponent::IsLoginFast() const { return Tuning().FastAtmosphere >= Time::Now() - StartTime; }

void GateMgrComponent::InitCustomers() const {
  const SettingMgrComponent& saved = GameEntry::SettingMgr();
  // Small means the first rebirth level with basketball not yet opened. Either a later rebirth or
  // basketball is enough to fill the lines.
  const bool is_small = saved.Common.RebronLv <= 1 && !saved.SportGroup.IsOpened(SportEnum::Basketball);
  if (is_small || saved.Guide.IsAtFirstStep()) return;
  for (const auto& [number, gate] : GatesEntityLogic::GateDict()) {
    if (gate->IsShow()) GameEntry::CustomerMgr().CreateCustomerForGate(*gate);
  }
}

void GateMgrComponent::AllocHUDMesh() const {
  std::vector<Vec3> positions;
  // A slot is the place in this list, while a ticket writes to slot gate number - 1. The two agree
  // only while the dictionary yields the gates in number order, from 1 and without gaps.
  for (const auto& [number, gate] : GatesEntityLogic::GateDict()) {
    positions.push_back(gate->Line().ExitPosition() + kUp * kTicketTextHeight);
  }
  HUDManager::Instance()->AllocHUDMesh(GateLineUpPoint::kHUDFeature, positions, UnitUtils::UtilsMaxLength);
}

float GateMgrComponent::GetMinVolume(int gateId) const {
  // NewComingGateUp is a share on top: 0.5 makes the factor 1.5, so a gate of volume 4 serves 6
  // before the card's factor.
  const float starter_pack = Common().HasChuangYe ? 1 + Tuning().NewComingGateUp : 1;
  return VolumeAt(GetLv(gateId)) * CardFactor() * starter_pack;
}

float GateMgrComponent::GetMinAllVolume() const {
  float volume = 0;
  for (const GateSetting& gate : Saved().openedGates) volume += VolumeAt(gate.lv);
  // VipFitness is a percentage, so 20 becomes a factor of 1.2. The float divisor keeps the
  // fraction.
  return volume * (1 + Tuning().VipFitness / 100.f) * CardFactor();
}

// A default GateSetting carries the level at which a gate starts, so the figure follows that
// default if it changes.
float GateMgrComponent::GetNewGateVolume() const { return VolumeAt(GateSetting{}.lv); }

double GateMgrComponent::GetTicketPrice() const {
  // The number of opened sports is a plain factor: a coefficient of 2, Custom of 5, 3 sports and a
  // multiple of 2 give 2 * 5 * 3 * 2 = 60. With no sport opened a ticket is worth 0.
  return GameEntry::RebronMgr().GetBronLvCoefficient() * Tuning().Custom * BuiltSports() *
         ProfitMultiple::GetProfitExtraMultiple();
}

double GateMgrComponent::GetTicketMinuteProfit() const {
  double tickets = 0;
  for (const GateSetting& gate : Saved().openedGates) tickets += GetMinVolume(gate.ID);
  return GetTicketPrice() * tickets;
}

int GateMgrComponent::GetGateWaitNum(int gateId) const {
  const Ref<Gate> gate = GateArtMgr::GetGate(gateId);
  return gate ? gate->Line().LineUpNum() : 0;
}

int GateMgrComponent::GetAllWaitNum() const {
  int waiting = 0;
  for (const auto& [number, gate] : GatesEntityLogic::GateDict()) waiting += gate->Line().LineUpNum();
  return waiting;
}

Ref<Gate> GateMgrComponent::ChooseGate() const {
  Ref<Gate> best;
  for (const auto& [number, gate] : GatesEntityLogic::GateDict()) {
    // The strict comparison keeps the earlier gate on a tie: lines of 3, 2 and 2 choose the second
    // gate. A full line is not ruled out here; the customer finds that out on arrival.
    if (gate->IsShow() && (!best || gate->Line().LineUpNum() < best->Line().LineUpNum())) best = gate;
  }
  return best;
}

int GateMgrComponent::GetLv(int gateId) const {
  const GateSetting* gate = Saved().GetGateSetting(gateId);
  return gate != nullptr ? gate->lv : 0;
}

int GateMgrComponent::GetLineUpMax(int gateId) const {
  const DRGateData* row = Table<DRGateData>().GetDataRow(GetLv(gateId));
  return row != nullptr ? row->LineUpMax : 0;
}

int GateMgrComponent::GetOpenedNum() const { return static_cast<int>(Saved().openedGates.size()); }

int GateMgrComponent::GetNextUnlockGateID() const {
  // The count doubles as the highest installed number, which holds because gates are installed in
  // order. With 6 rows, 2 open gates give 3, and 6 give 0.
  return GetOpenedNum() < Table<DRGateUnlock>().Count() ? GetOpenedNum() + 1 : 0;
}

int GateMgrComponent::GetUnlockSportNum(int gateId) const {
  const DRGateUnlock* row = Table<DRGateUnlock>().GetDataRow(gateId);
  // A gate without a row needs no sports, but its unlock price is 0 as well, so CanInstall still
  // refuses it.
  return row != nullptr ? row->UnlockSportNum : 0;
}

bool GateMgrComponent::HasSportsFor(int gateId) const { return BuiltSports() >= GetUnlockSportNum(gateId); }

bool GateMgrComponent::IsAllMax() const {
  const auto is_max = [](const GateSetting& gate) {
    return gate.isOpen && gate.lv >= Table<DRGateData>().MaxIdDataRow()->Id;
  };
  // The count has to be tested too, because all_of is true for an empty list and says nothing of
  // gates not yet installed.
  return GetOpenedNum() >= kGateCount && std::ranges::all_of(Saved().openedGates, is_max);
}

double GateMgrComponent::GetUnlockPrice(int gateId) const {
  const DRGateUnlock* row = Table<DRGateUnlock>().GetDataRow(gateId);
  return row != nullptr ? row->UnlockPrice : 0;
}

double GateMgrComponent::GetUpgradePrice(int gateId) const {
  const DRGateData* row = Table<DRGateData>().GetDataRow(GetLv(gateId));
  // The range check guards the index into the price columns. The 0 returned makes CanPay refuse
  // the upgrade.
  if (row == nullptr || gateId < 1 || gateId > kGateCount) return 0;
  return row->*kUpgradePrices[gateId - 1];
}

bool GateMgrComponent::CanInstall(int gateId) const {
  return gateId == GetNextUnlockGateID() && HasSportsFor(gateId) && CanPay(GetUnlockPrice(gateId));
}

bool GateMgrComponent::CanUpgrade(int gateId) const { return CanPay(GetUpgradePrice(gateId)); }

bool GateMgrComponent::Install(int gateId) {
  // The price is read and paid before the gate is added. If the gold cannot be taken, nothing has
  // changed yet.
  if (!CanInstall(gateId) || !Common().TakeOffGoldCoin(GetUnlockPrice(gateId))) return false;
  Saved().AddOpenedGate(gateId);
  // The task is told after the gate is added, so that the count includes it.
  MainTaskMgr::Instance()->Get(MainTaskType::Gates, GetOpenedNum());
  ShowPurchase(*Saved().GetGateSetting(gateId), "install");
  return true;
}

bool GateMgrComponent::Upgrade(int gateId) {
  if (!CanUpgrade(gateId) || !Common().TakeOffGoldCoin(GetUpgradePrice(gateId))) return false;
  // The setting is there because CanUpgrade needs a price above 0, and so a row for the gate's
  // level. This relies on the table having no row for level 0.
  GateSetting& gate = *Saved().GetGateSetting(gateId);
  ++gate.lv;
  ShowPurchase(gate, "upgrade");
  return true;
}

void GateMgrComponent::ShowForm() const {
  CameraActionMgr& camera = *CameraActionMgr::Instance();
  // The distance is saved first, since focusing on the gates changes it.
  camera.SaveDistance();
  camera.FocusCameraOnTarget(CameraFocusInfo::GateFocusData.TargetPos,
                             CameraFocusInfo::GateFocusData.Distance);
  OpenUIForm(UIFormId::GatePanel);
}

}  // namespace fh
