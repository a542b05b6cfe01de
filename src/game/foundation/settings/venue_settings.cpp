/*
 * Keeps the list of installed gates, checks gates and marketing against their ranges, and picks
 * the name to show. The gate lookup also guards adding, so that an id is not entered twice.
 */
#include "game/foundation/settings/venue_settings.h"

#include <algorithm>

#include "engine/objects/fields.h"
#include "engine/text/utf8.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/collections.h"

namespace fh {

void GateSetting::Describe(Fields& fields) {
  FIELD(ID);
  FIELD(isOpen);
  FIELD(lv);
}

GateSetting* GateGroupSetting::GetGateSetting(int id) { return FindBy(openedGates, &GateSetting::ID, id); }

// The new gate is open and at level 1 by the defaults of GateSetting, and goes last to keep the
// order of installation.
void GateGroupSetting::AddOpenedGate(int id) {
  if (GetGateSetting(id) == nullptr) openedGates.push_back({.ID = id});
}

void GateGroupSetting::Describe(Fields& fields) { FIELD(openedGates); }

bool GateGroupSetting::IsValid() const {
  const auto exists = [](const GateSetting& gate) { return gate.ID >= 1 && gate.ID <= kGateCount; };
  return !openedGates.empty() && std::ranges::all_of(openedGates, exists) &&
         !HasRepeats(openedGates, &GateSetting::ID);
}

void LockerSetting::Describe(Fields& fields) { FIELD(m_Lv); }

void MarketingSetting::Describe(Fields& fields) {
  FIELD(m_Lv);
  FIELD(m_Activity);
  FIELD(m_ActivityStartTime);
}

// Relies on None being the first enumerator and Network the last: one added after Network is
// refused until this bound moves.
bool MarketingSetting::IsValid() const {
  return m_Lv >= 1 && m_Activity >= MarketingEnum::None && m_Activity <= MarketingEnum::Network;
}

// The default is looked up at each call and not stored in CurName.
std::string NameSetting::GetName() const {
  return IsBlank(CurName) ? GameEntry::LocalizationMgr().GetString("DefaultName") : CurName;
}

void NameSetting::Describe(Fields& fields) {
  FIELD(CurName);
  FIELD(RenameCount);
}

}  // namespace fh
