/*
 * Searches the lists of built sports and owned athletes, names the fields of the sport settings,
 * and decides whether the two lists are sound.
 */
#include "game/foundation/settings/sport_settings.h"

#include <algorithm>

#include "engine/objects/fields.h"
#include "game/foundation/utilities/collections.h"

namespace fh {

bool SportGroupSetting::IsOpened(SportEnum sport) const { return Contains(m_OpenedSports, sport); }

void SportGroupSetting::Describe(Fields& fields) { FIELD(m_OpenedSports); }

// At least one sport has to be built, and none may be listed twice.
bool SportGroupSetting::IsValid() const {
  return !m_OpenedSports.empty() && std::ranges::all_of(m_OpenedSports, IsSport) &&
         !HasRepeats(m_OpenedSports);
}

void SportBaseSetting::Describe(Fields& fields) {
  FIELD(m_SportNum);
  FIELD(m_Lv);
  FIELD(m_TimeLv);
  FIELD(m_Value);
}

void CoachSetting::Describe(Fields& fields) {
  FIELD(m_ProfitImproveLv);
  FIELD(m_TimeImproveLv);
}

void Famous::Describe(Fields& fields) { FIELD(sportType); }

// The list holds plain numbers, so the enum is turned into one before comparing.
const Famous* FamousesSetting::GetFamous(SportEnum sport) const {
  return FindBy(Famouses, &Famous::sportType, SportNumber(sport));
}

void FamousesSetting::Describe(Fields& fields) { FIELD(Famouses); }

// An empty list passes, since owning no athlete is a normal state.
bool FamousesSetting::IsValid() const {
  return std::ranges::all_of(Famouses,
                             [](const Famous& famous) { return IsSport(ToSportEnum(famous.sportType)); });
}

}  // namespace fh
